// The argument slots' texts and numbers.
#include "interpreter/argument_array.h"

#include "interpreter/numbers.h"

namespace tolvik {

void ArgumentArray::Slot::makeText() const {
    if (hasNumber)
        value = numberText(number);
    else
        value.assign(borrowed);
    textStale = false;
}

void ArgumentArray::set(size_t i, std::string value) {
    Slot& slot = grownTo(i);
    slot.value = std::move(value);
    slot.hasNumber = slot.textStale = slot.holdsInteger = false;
}

int ArgumentArray::integerFromText(size_t i) const {
    return toInteger(view(i));
}

long double ArgumentArray::numberFromText(size_t i) const {
    // A single value reads as its number text would, without writing it.
    if (i < slots_.size() && slots_[i].hasNumber) return numberTextValue(slots_[i].number);
    return toNumber(view(i));
}

}  // namespace tolvik
