# Writes the compiled English translation IN (a .qm file) into the C++ source OUT
# as the bytes that runwindow/translation_data.h declares.
file(READ ${IN} _hex HEX)
string(LENGTH "${_hex}" _digits)
math(EXPR _size "${_digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" _bytes
                     "${_bytes}")
file(WRITE ${OUT} "// Generated from translations/tolvik_en.ts by cmake/EmbedTranslation.cmake.\n"
                  "#include \"runwindow/translation_data.h\"\n\n"
                  "namespace tolvik::runwindow {\n\n"
                  "const unsigned char kEnglishTranslation[] = {\n${_bytes}\n};\n"
                  "const int kEnglishTranslationSize = ${_size};\n\n"
                  "}  // namespace tolvik::runwindow\n")
