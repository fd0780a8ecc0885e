// The control calls of the interface: values, attributes and list items.
#include <cstring>

#include "platform/ui/accessibility.h"
#include "platform/ui/internal.h"
#include "platform/ui/text.h"

using namespace platform;

namespace {

// Each call finds its control by panel and control number through Find_control, then hands the
// work to that control's own methods, so what a value or attribute means is decided by the control
// kind. When the lookup fails, the status it filled in is returned and the output arguments stay
// as they were. Value reads go through Value_control and reads of one item through List_item,
// which add their own checks. Calls that change a list edit the control's item vector first and
// then notify the control, because the widget is refilled from that vector.
template <typename T> int Set_value(int panel, int control, T value) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    return c->set_value(Value(value)) ? UI_OK : UI_ERR_BAD_ATTR;
}

// Tells two failures apart for the readers below: a control that is not found keeps the status of
// Find_control, and one without a value (a button or a timer) gives UI_ERR_BAD_ATTR instead of its
// dummy 0.
Control* Value_control(int panel, int control, int& status) {
    Control* c = Find_control(panel, control, status);
    if (c && !c->has_value()) {
        status = UI_ERR_BAD_ATTR;
        return nullptr;
    }
    return c;
}

// The pointer returned points into the control's vector, so it must not be kept across an insert,
// erase or clear. Valid indexes run from 0 to size - 1; an empty list therefore gives UI_ERR_INDEX
// for every index.
ListItem* List_item(int panel, int control, int index, int& status) {
    Control* c = Find_control(panel, control, status);
    if (!c) return nullptr;
    auto* items = c->items();
    if (!items) {
        status = UI_ERR_BAD_ATTR;
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(items->size())) {
        status = UI_ERR_INDEX;
        return nullptr;
    }
    return &(*items)[index];
}

int Insert_item(int panel, int control, int index, const std::string& label, const Value& v) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    auto* items = c->items();
    if (!items) return UI_ERR_BAD_ATTR;
    // An index outside the list means "append": with three items, -1 and 9 both become 3, which is
    // also the ordinary position after the last item.
    if (index < 0 || index > static_cast<int>(items->size()))
        index = static_cast<int>(items->size());
    items->insert(items->begin() + index, ListItem{label, v});
    // The control reads the new item back from the vector at this index, so the insert must come
    // first and the index must be the corrected one.
    c->item_inserted(index);
    return UI_OK;
}

} // namespace

int SetCtrlVal(int panel, int control, int value) {
    return Set_value(panel, control, value);
}
int SetCtrlVal(int panel, int control, double value) {
    return Set_value(panel, control, value);
}
int SetCtrlVal(int panel, int control, const std::string& value) {
    return Set_value(panel, control, value);
}

int GetCtrlVal(int panel, int control, int& value) {
    int status;
    Control* c = Value_control(panel, control, status);
    if (!c) return status;
    // Converts whatever the control holds: a double of 2.5 is read as 3, and a text without a
    // leading number as 0, still with UI_OK.
    value = To_int(c->value());
    return UI_OK;
}
int GetCtrlVal(int panel, int control, double& value) {
    int status;
    Control* c = Value_control(panel, control, status);
    if (!c) return status;
    value = To_double(c->value());
    return UI_OK;
}
int GetCtrlVal(int panel, int control, float& value) {
    double d;
    int status = GetCtrlVal(panel, control, d);
    if (status == UI_OK) value = static_cast<float>(d);
    return status;
}
int GetCtrlVal(int panel, int control, std::string& value) {
    int status;
    Control* c = Value_control(panel, control, status);
    if (!c) return status;
    value = To_text(c->value());
    return UI_OK;
}
int GetCtrlVal(int panel, int control, char* buffer, size_t size) {
    std::string s;
    int status = GetCtrlVal(panel, control, s);
    // A buffer of size 0 has no room even for the end mark, so nothing is written and the lookup's
    // UI_OK is returned.
    if (status != UI_OK || size == 0) return status;
    Copy_text(buffer, size, s);
    return UI_OK;
}

int SetCtrlAttribute(int panel, int control, CtrlAttr attr, int value) {
    int status;
    Control* c = Find_control(panel, control, status);
    return c ? c->set_attr(attr, value) : status;
}
int SetCtrlAttribute(int panel, int control, CtrlAttr attr, const std::string& value) {
    int status;
    Control* c = Find_control(panel, control, status);
    // Taken out before the general call because Control::set_attr refuses this attribute.
    if (c && attr == CtrlAttr::AccessibleName) return Set_accessible_name(*c, value);
    return c ? c->set_attr(attr, value) : status;
}
int GetCtrlAttribute(int panel, int control, CtrlAttr attr, int& value) {
    int status;
    Control* c = Find_control(panel, control, status);
    return c ? c->get_attr(attr, value) : status;
}
int GetCtrlAttribute(int panel, int control, CtrlAttr attr, std::string& value) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (c && attr == CtrlAttr::AccessibleName) return Get_accessible_name(*c, value);
    return c ? c->get_attr(attr, value) : status;
}

int CallCtrlCallback(int panel, int control, int event, int eventData1, int eventData2) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    // Without a callback this does nothing, and the caller still gets UI_OK.
    c->fire(event, eventData1, eventData2);
    return UI_OK;
}

int InsertListItem(int panel, int control, int index, const std::string& label, int value) {
    return Insert_item(panel, control, index, label, Value(value));
}
int InsertListItem(int panel, int control, int index, const std::string& label,
                   const std::string& value) {
    return Insert_item(panel, control, index, label, Value(value));
}

int ClearListCtrl(int panel, int control) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    if (!c->items()) return UI_ERR_BAD_ATTR;
    c->items()->clear();
    c->items_changed();
    return UI_OK;
}

int DeleteListItem(int panel, int control, int index, int count) {
    int status;
    // Checks the start index as well as the control, so the erase below begins at an existing
    // item; on an empty list even "delete all" gives UI_ERR_INDEX.
    if (!List_item(panel, control, index, status)) return status;
    Control* c = Find_control(panel, control, status);
    auto* items = c->items();
    // A negative count deletes up to the end. With five items, index 3 and count 10 the end is
    // min(5, 13) = 5, so items 3 and 4 go.
    int end = count < 0 ? static_cast<int>(items->size())
                        : std::min(static_cast<int>(items->size()), index + count);
    items->erase(items->begin() + index, items->begin() + end);
    c->items_changed();
    return UI_OK;
}

int GetNumListItems(int panel, int control, int& count) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    if (!c->items()) return UI_ERR_BAD_ATTR;
    count = static_cast<int>(c->items()->size());
    return UI_OK;
}

int GetCtrlIndex(int panel, int control, int& index) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    if (!c->items()) return UI_ERR_BAD_ATTR;
    // This is -1, with UI_OK, when no item is selected.
    index = c->current_index();
    return UI_OK;
}

int SetCtrlIndex(int panel, int control, int index) {
    int status;
    // The same range check means that -1 cannot be used here to clear the selection.
    if (!List_item(panel, control, index, status)) return status;
    Find_control(panel, control, status)->set_current_index(index);
    return UI_OK;
}

int GetValueFromIndex(int panel, int control, int index, int& value) {
    int status;
    ListItem* it = List_item(panel, control, index, status);
    if (!it) return status;
    value = To_int(it->value);
    return UI_OK;
}
int GetValueFromIndex(int panel, int control, int index, std::string& value) {
    int status;
    ListItem* it = List_item(panel, control, index, status);
    if (!it) return status;
    value = To_text(it->value);
    return UI_OK;
}
int GetLabelFromIndex(int panel, int control, int index, std::string& label) {
    int status;
    ListItem* it = List_item(panel, control, index, status);
    if (!it) return status;
    label = it->label;
    return UI_OK;
}
