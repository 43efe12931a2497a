#!/usr/bin/env python3
"""Writes the generated programs of the replay corpus.

    generate.py [OUT_DIR] [--seed N] [--count N]
        OUT_DIR defaults to generated/ next to this script; --seed and --count
        default to the corpus's own (15 and 360).

The programs are made from a fixed seed, so running this again writes the same
files; another seed writes other programs of the same kinds (compare_builds.py
uses that for fresh programs). Each program is a few small cases, each case opened by a line that shows
its number. Cases that cannot end the run (sums and products of modest numbers,
blocks over whole numbers, texts) come first; the one case that may end the run
with a fault comes last, so that a fault hides nothing. A case needing answers
to questions brings them along (NAME.answers); NAME.args holds the runner's
options beyond the defaults of replay.py.

The words come from the fuzzing dictionary (tests/fuzz/interpreter.dict) and the
statement and function lists of the language. The expectations are written by
`replay.py record`, never here.
"""
import argparse
import os
import random
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 15
SAFE_PER_PROGRAM = 8
PROGRAMS = 360


def dictionary_words():
    """The fuzzing dictionary's words that are plain text (UTF-8 here)."""
    path = os.path.join(HERE, "..", "fuzz", "interpreter.dict")
    words = []
    for line in open(path, encoding="ascii"):
        m = re.match(r'^\w+="(.*)"$', line.strip())
        if not m:
            continue
        raw = m.group(1).encode("ascii").decode("unicode_escape").encode("latin-1")
        if b"\x00" in raw or b"\n" in raw:
            continue
        try:
            words.append(raw.decode("cp950"))
        except UnicodeDecodeError:
            pass
    return words


# Numbers an operand may be: every one of these, summed or multiplied four at a
# time, stays far from the single-precision range's ends.
MODEST = ["0", "1", "2", "3", "7", "10", "12", "100", "0.5", "1.5", "2.5", "0.1", "0.2", "0.25",
          "1.1", "3.14159", "99", "255", "1000", "65536", "16777217", "2.50", "007", ".5", "5.",
          "1E3", "1e2", "123.456", "0.001", "999.999"]
# Numbers that may end the run or reach the ends of the range.
EDGY = ["0", "1E38", "3E38", "3.4E38", "1E30", "1E20", "1E-30", "0.0001", "1E15", "999999999999999",
        "1125899906842624", "16777216", "4294967296", "-0", "0.00001", "1E", "1E-5", "2E-38"]
NAMES = ["甲", "乙", "丙", "值", "數", "總和", "分數", "計數", "價錢", "名字"]
TEXTS = ['"元"', '"abc"', '""', '"12abc"', '"3.0"', '"007"', '" 7"', '"1E5"', '"許功蓋"', '"A"',
         '"-2"', '"2.50"', '"yes"', '"是"']
ADD = [" + ", " - ", "+", "-", " ＋ ", " － "]
MUL = [" * ", "*", " × "]
DIV = [" / ", "/", " ÷ "]
COMPARE = [" = ", " < ", " > ", " <> ", " >= ", " <= ", "<", ">", " ＝ ", " 大於 ", " 小於 ",
           " 不等於 ", " 不大於 ", " 不小於 "]
CONNECT = [" 且 ", " 或 ", " and ", " or ", " 而且 ", " 或者 ", " AND ", " OR "]
NUMERIC_FUNCTIONS = ["取餘數", "Mod", "次方", "Power", "開根號", "Sqrt", "取對數", "Log", "正弦", "Sin",
                     "餘弦", "Cos", "正割", "Tan", "餘割", "Cotan", "取整數", "Int"]
TEXT_FUNCTIONS = ["左", "Left", "右", "Right", "取字串", "StrCopy", "長度", "Length", "包含", "At"]
ARITY = {"取餘數": 2, "Mod": 2, "次方": 2, "Power": 2, "開根號": 1, "Sqrt": 1, "取對數": 2, "Log": 2,
         "正弦": 1, "Sin": 1, "餘弦": 1, "Cos": 1, "正割": 1, "Tan": 1, "餘割": 1, "Cotan": 1,
         "取整數": 1, "Int": 1, "左": 2, "Left": 2, "右": 2, "Right": 2, "取字串": 3, "StrCopy": 3,
         "長度": 1, "Length": 1, "包含": 2, "At": 2}


# Every program ends with these, for the calls of Generator.calls: recursion, a
# loop left by a return (the next call goes on counting), a plain body.
SUBROUTINES = """結束程式
副程式 倒數
  如果 深度 > 0 就
    深度 = 深度 - 1
    顯示 "入" + 深度
    執行 倒數
    顯示 "出" + 深度
  結束如果
結束副程式
副程式 找
  從 位 = 1 到 5
    如果 位 = 目標 就
      結束副程式
    結束如果
  下一個
結束副程式
Sub 加總
  總和 = 總和 + 計數
  顯示 總和
EndSub""".split("\n")


class Generator:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.words = dictionary_words()

    def pick(self, items):
        return self.r.choice(items)

    # ---- expressions -------------------------------------------------------
    def modest_chain(self, depth=0):
        """Sums and products of modest numbers, bracketed now and then."""
        terms = []
        for _ in range(self.r.randint(1, 4)):
            factors = []
            for _ in range(self.r.randint(1, 3)):
                if depth < 2 and self.r.random() < 0.15:
                    factors.append("(" + self.modest_chain(depth + 1) + ")")
                elif self.r.random() < 0.1:
                    factors.append("-" + self.pick(MODEST))
                else:
                    factors.append(self.pick(MODEST))
            terms.append(self.pick(MUL).join(factors) if len(factors) > 1 else factors[0])
        out = terms[0]
        for t in terms[1:]:
            out += self.pick(ADD) + t
        return out

    def wild_chain(self, depth=0):
        """Any operator, any operand: division, edge numbers, texts, names."""
        operands = MODEST + EDGY + NAMES + TEXTS
        out = ""
        for i in range(self.r.randint(2, 6)):
            if i:
                out += self.pick(ADD + MUL + DIV + DIV)
            if depth < 2 and self.r.random() < 0.15:
                out += "(" + self.wild_chain(depth + 1) + ")"
            else:
                out += self.pick(operands)
        return out

    def text_chain(self):
        parts = [self.pick(TEXTS + MODEST + NAMES) for _ in range(self.r.randint(2, 5))]
        if self.r.random() < 0.5:
            parts[self.r.randrange(len(parts))] = "(" + self.modest_chain() + ")"
        return self.pick([" + ", " ", "+"]).join(parts)

    def number_literal(self):
        kind = self.r.randrange(6)
        if kind == 0:  # digits around the fifteenth significant one
            n = self.r.randint(13, 18)
            digits = "".join(self.pick("0123456789") for _ in range(n)).lstrip("0") or "0"
            if self.r.random() < 0.3:
                digits = digits[:15] + "5" + "0" * (n - 16) if n > 15 else digits
            if self.r.random() < 0.5:
                p = self.r.randint(1, max(1, len(digits) - 1))
                digits = digits[:p] + "." + digits[p:]
            return digits
        if kind == 1:  # exponents within the range
            m = self.r.choice(["1", "9.99", "1.5", "3.4", "2.71828", "123"])
            return m + "E" + str(self.r.randint(0, 37))
        if kind == 2:  # small values by division
            return "1 / " + self.pick(["3", "7", "1000", "1E10", "65536", "1E30", "16777216"])
        if kind == 3:  # ties at the last digit
            return "0." + "".join(self.pick("0123456789") for _ in range(self.r.randint(3, 12))) + "5"
        if kind == 4:  # powers of two around 2^24, 2^49, 2^50
            e = self.pick([23, 24, 25, 49, 50, 53, 63, 64, 100, 126])
            return str(2**e) if e < 60 else "%.6E" % (2.0**e)
        return self.pick(["0.0001", "0.00009999", "0.000099999999", "9.99999E-5", "100000000000000",
                          "999999999999999.5", "1E15", "1E14", "-0", "0 - 0", "-(0)", "1.1", "0.1",
                          "1/3", "2/3", "10/3", "1E-38 * 1", "1.17549435E-38"])

    # ---- cases -------------------------------------------------------------
    def safe_case(self):
        kind = self.r.randrange(11)
        if kind == 9:
            return self.calls()
        if kind == 10:
            return self.questions()
        if kind == 0:
            return ["顯示 " + self.modest_chain() for _ in range(self.r.randint(1, 3))]
        if kind == 1:
            name = self.pick(NAMES)
            return [name + " = " + self.modest_chain(), "顯示 " + name, '顯示 "" + ' + name,
                    "顯示 " + name + self.pick(ADD + MUL) + self.pick(MODEST)]
        if kind == 2:
            return ["顯示 " + self.text_chain()]
        if kind == 3:
            return self.counted_loop(safe=True)
        if kind == 4:
            return self.nested_blocks()
        if kind == 5:
            return ["顯示 " + self.number_literal() for _ in range(self.r.randint(1, 3))]
        if kind == 6:
            return self.indirection()
        if kind == 7:
            return self.select_block()
        return self.words_line()

    def risky_case(self):
        kind = self.r.randrange(9)
        if kind == 0:
            return ["顯示 " + self.wild_chain()]
        if kind == 1:
            name = self.pick(NAMES)
            return [name + " = " + self.pick(TEXTS + EDGY), "顯示 " + name + self.pick(ADD + MUL + DIV) +
                    self.pick(MODEST + EDGY)]
        if kind == 2:
            return self.counted_loop(safe=False)
        if kind == 3:
            return ["顯示 " + self.function_call(2) for _ in range(self.r.randint(1, 3))]
        if kind == 4:
            return self.shared_slots()
        if kind == 5:
            c = self.condition()
            return ["如果 " + c + " 就", '  顯示 "真"', "要不然", '  顯示 "假"', "結束如果"]
        if kind == 6:
            return ["顯示 " + self.pick(EDGY) + self.pick(MUL + DIV + ADD) + self.pick(EDGY)]
        if kind == 7:
            return self.while_loop()
        return ["顯示 " + self.pick(["", "-", "1 - "]) + self.pick(
            ["1E38", "1E39", "3.4E38", "3.5E38", "1E38 * 10", "1E-45", "1E-46", "1.4E-45 / 2", "1E20 * 1E20",
             "1E-20 * 1E-20", "0 / 0", "1 / 0", "0 * 1E38", "-1E38 - 1E38"])]

    def counted_loop(self, safe):
        name = self.pick(["i", "j", "計數", "位", "k"])
        if safe:
            start, end = self.r.randint(0, 5), self.r.randint(0, 6)
            step = self.pick(["", "", " 累加 1", " 累加 2", " 累加 -1", " 累加 -2", " 累加 3"])
            if (" -" in step) != (end < start):
                start, end = end, start
            head = "從 %s = %d 到 %d%s" % (name, start, end, step)
        else:
            ends = ["3", "3.5", "-2", "2.5", "1E2", '"3"', '"abc"', "12abc", "0", "(1+1)", "n", "-0"]
            head = "從 %s = %s 到 %s%s" % (name, self.pick(ends + ["1", "1.5"]), self.pick(ends),
                                          self.pick(["", " 累加 0.5", " 累加 -1", " 累加 2", " 累加 0", " 累加 步"]))
        body = ["  顯示 " + name + self.pick(["", " * 2", ' + "x"', " / 2"])]
        if not safe and self.r.random() < 0.3:
            body.append("  " + name + " = " + name + self.pick([" + 1", " - 1", " + 0.5"]))
        return ([] if safe else ["n = " + self.pick(["3", "3.5", "2.50", '"x"']), "步 = " + self.pick(["1", "2", "-1"])]) + \
            [head] + body + ["下一個", "顯示 " + name]

    def condition(self):
        operands = MODEST + NAMES + TEXTS + ["長度(\"abc\")", "取餘數(7,2)"]
        out = self.pick(operands) + self.pick(COMPARE) + self.pick(operands)
        for _ in range(self.r.randint(0, 2)):
            nxt = self.pick(operands) + self.pick(COMPARE) + self.pick(operands)
            if self.r.random() < 0.3:
                nxt = "(" + nxt + ")"
            out += self.pick(CONNECT) + nxt
        return out

    def safe_condition(self):
        ops = [" = ", " < ", " > ", " <> ", " >= ", " <= ", " 大於 ", " 不小於 "]
        out = "計數" + self.pick(ops) + self.pick(["0", "1", "2", "3", "計數 * 2"])
        if self.r.random() < 0.4:
            out += self.pick(CONNECT) + "總和" + self.pick(ops) + self.pick(["1", "5", "10"])
        return out

    def nested_blocks(self):
        """A while loop over a counter, holding ifs, a select and a call."""
        limit = self.r.randint(0, 4)
        lines = ["計數 = 0", "總和 = 0", "當 計數 < %d" % limit, "  計數 = 計數 + 1"]
        for _ in range(self.r.randint(1, 3)):
            k = self.r.randrange(4)
            if k == 0:
                lines += ["  如果 " + self.safe_condition() + " 就", "    總和 = 總和 + 計數", "  要不然",
                          '    顯示 "否" + 計數', "  結束如果"]
            elif k == 1:
                lines += ["  選擇", "  條件 " + self.safe_condition(), '    顯示 "甲" + 計數', "  條件 " +
                          self.safe_condition(), '    顯示 "乙" + 總和', "  結束選擇"]
            elif k == 2:
                lines += ["  從 j = 1 到 " + str(self.r.randint(0, 2)), "    總和 = 總和 + j", "  下一個"]
            else:
                lines += ["  如果 計數 = 2 就", "    如果 總和 > 0 就", '      顯示 "深" + 總和', "    結束如果",
                          "  結束如果"]
        lines += ["結束當", '顯示 "總和" + 總和', "顯示 計數"]
        return lines

    def while_loop(self):
        cond = self.condition()
        return ["計數 = 0", "當 " + cond, "  計數 = 計數 + 1", "  如果 計數 > 3 就", '    顯示 "多"', "    結束程式",
                "  結束如果", "結束當", "顯示 計數"]

    def select_block(self):
        lines = ["分數 = " + self.pick(["85", "60", "0", "100", "59.5"]), "選擇"]
        for _ in range(self.r.randint(1, 4)):
            lines += ["條件 分數" + self.pick([" >= ", " < ", " = ", " <> "]) + self.pick(["60", "85", "100", "0"]),
                      '  顯示 "' + self.pick(["甲等", "乙等", "及格", "其他"]) + '"']
        return lines + ["結束選擇"]

    def indirection(self):
        base = self.pick(["分數", "值", "格"])
        n = self.r.randint(1, 4)
        lines = ["%s%d = %s" % (base, i, self.pick(MODEST)) for i in range(1, n + 1)]
        lines += ["I = " + str(self.r.randint(0, n + 1)), "顯示 %s&I" % base,
                  "從 k = 1 到 %d" % n, "  顯示 %s&k + 1" % base, "下一個"]
        if self.r.random() < 0.5:
            lines += ["L = 1", "I1 = " + str(self.r.randint(1, n)), "顯示 %s&I&L" % base]
        return lines

    def function_call(self, depth):
        name = self.pick(NUMERIC_FUNCTIONS + TEXT_FUNCTIONS)
        args = []
        for _ in range(ARITY[name] + self.pick([0, 0, 0, -1, 1])):
            if depth > 0 and self.r.random() < 0.25:
                args.append(self.function_call(depth - 1))
            elif self.r.random() < 0.2:
                args.append(self.modest_chain())
            else:
                args.append(self.pick(MODEST + TEXTS + EDGY[:6] + NAMES[:3] + ["-7", "-4", "12abc", "1e5"]))
        call = name + "(" + self.pick([",", ", "]).join(args) + ")"
        return call + (self.pick(["", " + 1", " * 2", ' + "!"']) if depth == 2 else "")

    def shared_slots(self):
        return ["顯示 次方(2, 開根號(%s))" % self.pick(["9", "16", "2"]),
                "顯示 取字串(\"abcdef\", 長度(\"%s\"), 3)" % self.pick(["xy", "x", "xyz"]),
                "顯示 取餘數(取整數(%s), %s)" % (self.pick(["17.6", "2.5", "-3.5"]), self.pick(["5", "2", "0"]))]

    def words_line(self):
        """A line of dictionary words after a show word: reads odd tokens."""
        safe = [w for w in self.words if w not in ("\n",) and not re.search(
            "年|月|日|時|分|秒|Year|Month|Day|Hour|Minute|Second|亂|Random|\u9078|Select|按鍵|Inkey|Mouse|滑鼠|詢問|AskYN|輸入|Input|存|Save|取回|Load", w)]
        text = "".join(self.pick(safe + MODEST) for _ in range(self.r.randint(1, 5)))
        if text.count('"') % 2:
            text += '"'
        return ['顯示 "" + ' + text]

    def calls(self):
        """Calls of the subroutines at the end of every program (SUBROUTINES)."""
        k = self.r.randrange(3)
        if k == 0:
            return ["深度 = %d" % self.r.randint(0, 4), "執行 倒數", '顯示 "完" + 深度']
        if k == 1:
            return ["目標 = %d" % self.r.randint(1, 6), "執行 找", "目標 = %d" % self.r.randint(1, 6), "執行 找",
                    "顯示 位"]
        return ["計數 = %s" % self.pick(["1", "2.5", '"x"']), "總和 = 0", "從 j = 1 到 %d" % self.r.randint(0, 3),
                "  執行 加總", "下一個", "Run 加總"]

    def questions(self):
        """Questions of every kind; their answers go to the program's answers file."""
        answers = ["7", "2.50", "007", "12abc", "<cancel>", "是", "否", "Enter", "沒有", "3,4", "abc", " 7",
                   "1E-5", "女生", "", "上"]
        k = self.r.randrange(6)
        name = self.pick(["回答", "答案", "名"])  # read by no other case
        if k == 0:
            lines = ['輸入 "%s" %s' % (self.pick(["數", "名字", ""]), name), '顯示 "[" + ' + name + ' + "]"']
        elif k == 1:
            lines = ['%s = 輸入("%s")' % (name, self.pick(["?", "你叫什麼名字?"])), '顯示 "" + ' + name]
        elif k == 2:
            lines = ['%s = 詢問是否("再玩一次?")' % name, '顯示 "" + ' + name]
        elif k == 3:
            lines = ['%s = 選擇("請問你是?",%d,"男生","女生")' % (name, self.r.randint(1, 3)), '顯示 "" + ' + name]
        elif k == 4:
            lines = ["%s = 按鍵(%s)" % (name, self.pick(["0", "500", "-5", ""])), '顯示 "" + ' + name]
        else:
            lines = ['滑鼠("XX","YY")', '顯示 "" + XX + "," + YY']
        self.answers.append(self.pick(answers))
        return lines

    def program(self):
        """The program's text and the answers to its questions."""
        lines, number, self.answers = [], 0, []
        for case in [self.safe_case() for _ in range(SAFE_PER_PROGRAM)] + [self.risky_case()]:
            number += 1
            lines.append('顯示 "#%d"' % number)
            lines += case
        return "\n".join(lines + SUBROUTINES) + "\n", self.answers


def write_programs(out, seed=SEED, count=PROGRAMS):
    """Writes gNNNN.tlv (and gNNNN.answers) into out, replacing older ones."""
    if os.path.isdir(out):
        for name in os.listdir(out):
            if name.endswith((".tlv", ".answers", ".args")):
                os.remove(os.path.join(out, name))
    os.makedirs(out, exist_ok=True)
    g = Generator(seed)
    for i in range(count):
        text, answers = g.program()
        base = os.path.join(out, "g%04d" % i)
        with open(base + ".tlv", "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        if answers:
            with open(base + ".answers", "w", encoding="utf-8", newline="\n") as f:
                f.write("".join(a + "\n" for a in answers))


def main():
    parser = argparse.ArgumentParser(description="Writes the generated programs of the replay corpus.")
    parser.add_argument("out", nargs="?", default=os.path.join(HERE, "generated"))
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--count", type=int, default=PROGRAMS)
    args = parser.parse_args()
    write_programs(args.out, args.seed, args.count)


if __name__ == "__main__":
    main()
