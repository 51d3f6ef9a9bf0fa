/*
 * Stores the options and the chosen index, announcing an index only when it is in range and new.
 */
#include "platform/ui/Dropdown.h"

REGISTER_QML_TYPE(Dropdown, "DropdownBase")

void Dropdown::SetOptions(const QStringList& options) {
    options_ = options;
    emit optionsChanged();
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= options_.size() || std::exchange(value_, index) == index) return;
    OnValueChanged(index);
    emit valueChanged();
}
