// Table controls: a grid of text and number cells with per-cell colours.
//
// Panel file keys: columns=N, headers="A|B|...", numeric="4,7" (columns of
// number cells), precision=N (decimals shown in number cells),
// widths="60|80|..." (pixels per column).
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/os/screen_forms.h"
#include "platform/ui/contrast.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"

namespace platform {

namespace {

// An empty string gives no fields at all, but empty fields inside a string are kept, so "A||B"
// gives "A", "" and "B", and a trailing separator adds one last empty field. Callers match fields
// to columns by position, which is why empty ones must not be dropped.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size() && !s.empty()) {
        size_t end = s.find(sep, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// The item data role that holds a number cell's double beside its shown text. Reading and sorting
// use this value, so the decimals cut from the display are not lost.
constexpr int kNumberRole = Qt::UserRole + 1;

// A tinted cell keeps its text readable in any theme: the text colour is
// fitted to the cell's own background as the cell is drawn (the colours the
// program set stay as they were).
class ReadableCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // The base class runs first because it fills in the brush, the features and the palette that
    // are read below. Only the option for this one drawing is changed, never the item, so
    // GetTableCellAttribute still reports the colour that was set.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool tinted = option->backgroundBrush.style() != Qt::NoBrush;
        const bool alternate = option->features & QStyleOptionViewItem::Alternate;
        // The background is chosen in the order of painting: the cell's own tint, then the
        // alternate row colour, then the plain base colour.
        const QColor back = tinted      ? option->backgroundBrush.color()
                            : alternate ? option->palette.color(QPalette::AlternateBase)
                                        : option->palette.color(QPalette::Base);
        option->palette.setColor(QPalette::Text,
                                 Readable_text(option->palette.color(QPalette::Text), back));
    }
};

// Enter on the current cell does what a double click on it does, so the
// table serves the keyboard as it serves the mouse.
class Enter_key : public QObject {
  public:
    // The table is also the QObject parent, so the filter is deleted together with the table it
    // watches.
    Enter_key(QTableWidget* table, std::function<void(int, int)> act)
        : QObject(table), table_(table), act_(std::move(act)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Returning false lets the table handle the key itself. This covers every key but the two
        // Enter keys, and also Enter while no cell is current, when currentRow() is -1.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || table_->currentRow() < 0)
            return false;
        // Row and column are passed zero-based, just as the cellDoubleClicked signal passes them,
        // so one handler can serve both. Returning true afterwards keeps the key from reaching the
        // table as well.
        act_(table_->currentRow(), table_->currentColumn());
        return true;
    }

  private:
    QTableWidget* table_;
    std::function<void(int, int)> act_;
};

} // namespace

class TableControl : public Control {
  public:
    TableControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        table_ = new QTableWidget(0, 0, p.content);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setItemDelegate(new ReadableCells(table_));
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->verticalHeader()->setDefaultSectionSize(20);
        table_->verticalHeader()->setVisible(false);
        precision_ = def.int_attr("precision", 1);
        // The columns must exist before numeric_ is filled, because Insert_columns shifts the
        // numbers already in the set. With columns=8, a 4 entered beforehand would be pushed up
        // once per insertion and end as 12.
        Insert_columns(1, def.int_attr("columns", 1), false);
        for (const auto& n : Split(def.attr("numeric"), ','))
            if (!n.empty()) numeric_.insert(std::atoi(n.c_str()));
        auto headers = Split(def.attr("headers"), '|');
        // Headers beyond the last column are ignored, and columns without a header text keep the
        // default one. The widths below follow the same rule.
        for (size_t i = 0; i < headers.size() && static_cast<int>(i) < table_->columnCount(); ++i)
            table_->setHorizontalHeaderItem(static_cast<int>(i),
                                            new QTableWidgetItem(platform::Qt_text(headers[i])));
        auto widths = Split(def.attr("widths"), '|');
        for (size_t i = 0; i < widths.size() && static_cast<int>(i) < table_->columnCount(); ++i)
            table_->setColumnWidth(static_cast<int>(i), std::atoi(widths[i].c_str()));
        adopt(table_, def);
        // Shared by the double click and the Enter key. The cell is made current before the event
        // fires, so a callback that asks for the active cell gets this one. Qt counts from 0 and
        // the event from 1: a double click on Qt's cell (0, 2) is reported as row 1, column 3.
        auto open = [this](int row, int col) {
            table_->setCurrentCell(row, col);
            fire(EVENT_LEFT_DOUBLE_CLICK, row + 1, col + 1);
        };
        QObject::connect(table_, &QTableWidget::cellDoubleClicked, open);
        table_->installEventFilter(new Enter_key(table_, open));
    }
    // A table has no single value: set_value refuses everything, and the contents go through the
    // cell functions instead.
    bool has_value() const override { return false; }
    Value value() const override { return 0; }
    bool set_value(const Value&) override { return false; }

    int rows() const { return table_->rowCount(); }
    int columns() const { return table_->columnCount(); }
    // Rows and columns count from 1 here and in the public functions, and 1 is subtracted only
    // where Qt is called. The cell methods below do not check their arguments, so callers test
    // them with this first.
    bool valid(int row, int col) const {
        return row >= 1 && row <= rows() && col >= 1 && col <= columns();
    }

    // Here at may be 1 to rows() + 1, the last meaning append. Every new row goes in at the same
    // place and pushes the old ones down; a count of zero or less inserts nothing. Updates are off
    // during the loop so that the table is not repainted for each row.
    void Insert_rows(int at, int count) {
        table_->setUpdatesEnabled(false);
        for (int i = 0; i < count; ++i)
            table_->insertRow(at - 1);
        table_->setUpdatesEnabled(true);
    }
    void Delete_rows(int at, int count) {
        table_->setUpdatesEnabled(false);
        // The same index is removed each time, because the rows below move up into it. The row
        // count is read again on each pass, so a count that is too large stops at the end: with 5
        // rows, at = 4 and count = 10, two rows go and the loop ends.
        for (int i = 0; i < count && at <= rows(); ++i)
            table_->removeRow(at - 1);
        table_->setUpdatesEnabled(true);
    }
    // Keeps numeric_ in step with the columns. With numeric columns 4 and 7, one number column
    // inserted at 5 turns the set into 4, 5 and 8; a text column there gives 4 and 8.
    void Insert_columns(int at, int count, bool number) {
        for (int i = 0; i < count; ++i) {
            table_->insertColumn(at - 1);
            // Shift the numeric column numbers at and after the new column.
            std::set<int> moved;
            for (int c : numeric_)
                moved.insert(c >= at ? c + 1 : c);
            numeric_ = moved;
            if (number) numeric_.insert(at);
        }
    }
    void Delete_columns(int at, int count) {
        for (int i = 0; i < count && at <= columns(); ++i) {
            table_->removeColumn(at - 1);
            std::set<int> moved;
            // The removed column leaves the set and the ones after it move down by one. Deleting
            // column 4 from numeric columns 4 and 7 leaves just 6.
            for (int c : numeric_)
                if (c != at) moved.insert(c > at ? c - 1 : c);
            numeric_ = moved;
        }
    }

    // QTableWidget has no item for a cell until one is set, so this creates it on first use and
    // hands it to the table, which owns it. The alignment is decided at that moment, from whether
    // the column is numeric.
    QTableWidgetItem* Item(int row, int col) {
        QTableWidgetItem* it = table_->item(row - 1, col - 1);
        if (!it) {
            it = new QTableWidgetItem;
            if (numeric_.count(col)) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row - 1, col - 1, it);
        }
        return it;
    }
    bool Is_number_column(int col) const { return numeric_.count(col) > 0; }

    void Set_text(int row, int col, const std::string& text) {
        Item(row, col)->setText(platform::Qt_text(text));
    }
    void Set_number(int row, int col, double v) {
        // The exact value and its rounded text are stored together; setting one without the other
        // would make the display disagree with what Number and Sort read.
        QTableWidgetItem* it = Item(row, col);
        it->setData(kNumberRole, v);
        it->setText(platform::Qt_text(Screen_number(v, precision_)));
    }
    // Unlike Item, this creates nothing: a cell without an item reads as empty text, and in Number
    // as 0.
    std::string Text(int row, int col) const {
        QTableWidgetItem* it = table_->item(row - 1, col - 1);
        return it ? platform::Std_text(it->text()) : "";
    }
    double Number(int row, int col) const {
        QTableWidgetItem* it = table_->item(row - 1, col - 1);
        return it ? it->data(kNumberRole).toDouble() : 0.0;
    }

    // Sorts rows first..last by the key column, moving the cells of columns
    // first_col..last_col with their row. Equal keys keep their order.
    void Sort(int first, int last, int first_col, int last_col, int key, bool descending) {
        struct Row {
            std::vector<QTableWidgetItem*> cells;
            double number;
            QString text;
        };
        // All the items are taken out of the table before any is put back. takeItem gives up the
        // table's ownership without deleting the item, so each cell returns with its text, number
        // and colours intact. Until the last loop has run, these pointers are the only hold on the
        // items.
        std::vector<Row> taken;
        for (int r = first; r <= last; ++r) {
            Row row;
            for (int c = first_col; c <= last_col; ++c)
                row.cells.push_back(table_->takeItem(r - 1, c - 1));
            // The key is an index into the taken cells, so it must lie within first_col..last_col.
            // A missing key cell sorts as 0 or as empty text.
            QTableWidgetItem* k = row.cells[key - first_col];
            row.number = k ? k->data(kNumberRole).toDouble() : 0.0;
            row.text = k ? k->text() : QString();
            taken.push_back(std::move(row));
        }
        bool number = Is_number_column(key);
        std::stable_sort(taken.begin(), taken.end(), [&](const Row& a, const Row& b) {
            // Number columns compare by stored value. Text compares by character code, so "10"
            // comes before "9" and "Z" before "a".
            bool less = number ? a.number < b.number : a.text < b.text;
            bool more = number ? b.number < a.number : b.text < a.text;
            // Descending order swaps the operands instead of negating less. A negated less would
            // be true for equal keys, which std::stable_sort does not allow and which would lose
            // their order.
            return descending ? more : less;
        });
        for (int r = first; r <= last; ++r)
            for (int c = first_col; c <= last_col; ++c) {
                QTableWidgetItem* it = taken[r - first].cells[c - first_col];
                // A cell that had no item stays without one at its new place, since everything
                // there was taken out above.
                if (it) table_->setItem(r - 1, c - 1, it);
            }
    }

    // With no current cell Qt reports -1 for both, so the caller gets row 0 and column 0, which
    // valid() rejects.
    void Active_cell(int& row, int& col) const {
        row = table_->currentRow() + 1;
        col = table_->currentColumn() + 1;
    }
    void Set_active_cell(int row, int col) { table_->setCurrentCell(row - 1, col - 1); }

  private:
    QTableWidget* table_;
    // Column numbers counted from 1, as in the panel file's numeric key. Inserting or deleting
    // columns renumbers them.
    std::set<int> numeric_;
    int precision_ = 1;
};

std::unique_ptr<Control> Make_table_control(Panel& panel, const uir::ControlDef& def) {
    return std::make_unique<TableControl>(panel, def);
}

// Gives null for a control of another class as well as for a null pointer.
TableControl* As_table(Control* c) {
    return dynamic_cast<TableControl*>(c);
}

} // namespace platform

using namespace platform;

namespace {

TableControl* Table(int panel, int control, int& status) {
    Control* c = Find_control(panel, control, status);
    TableControl* t = c ? As_table(c) : nullptr;
    // A control that exists but is no table gets its own status; when none is found, the status
    // from Find_control stands.
    if (c && !t) status = UI_ERR_BAD_ATTR;
    return t;
}

} // namespace

// Opens each public function below: it declares status and t in the function's own scope and
// returns early when there is no table. It relies on parameters named panel and control, and the
// semicolon comes from the line that uses it.
#define PELU_TABLE_OR_RETURN                                                                       \
    int status;                                                                                    \
    TableControl* t = Table(panel, control, status);                                               \
    if (!t) return status

int InsertTableRows(int panel, int control, int index, int count) {
    PELU_TABLE_OR_RETURN;
    // An index out of range means append: with 3 rows, both 0 and 9 become 4.
    if (index < 1 || index > t->rows() + 1) index = t->rows() + 1;
    t->Insert_rows(index, count);
    return UI_OK;
}

int DeleteTableRows(int panel, int control, int index, int count) {
    PELU_TABLE_OR_RETURN;
    // The position just past the last row counts as nothing to delete, not as an error, so
    // clearing from row 1 also succeeds on an empty table. A negative count deletes through the
    // end: with 5 rows and index 3, that is 3 rows.
    if (index < 1 || index > t->rows()) return index == t->rows() + 1 ? UI_OK : UI_ERR_INDEX;
    t->Delete_rows(index, count < 0 ? t->rows() - index + 1 : count);
    return UI_OK;
}

int InsertTableColumns(int panel, int control, int index, int count, CellType type) {
    PELU_TABLE_OR_RETURN;
    if (index < 1 || index > t->columns() + 1) index = t->columns() + 1;
    t->Insert_columns(index, count, type == CellType::Number);
    return UI_OK;
}

int DeleteTableColumns(int panel, int control, int index, int count) {
    PELU_TABLE_OR_RETURN;
    // Stricter than for rows: the position just past the last column is an error here.
    if (index < 1 || index > t->columns()) return UI_ERR_INDEX;
    t->Delete_columns(index, count < 0 ? t->columns() - index + 1 : count);
    return UI_OK;
}

int GetNumTableRows(int panel, int control, int& rows) {
    PELU_TABLE_OR_RETURN;
    rows = t->rows();
    return UI_OK;
}

int GetNumTableColumns(int panel, int control, int& columns) {
    PELU_TABLE_OR_RETURN;
    columns = t->columns();
    return UI_OK;
}

int SetTableCellVal(int panel, int control, int row, int col, const std::string& text) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    // The column's type decides which overload may write to it. Text in a number column would
    // change the display but leave the stored number as it was.
    if (t->Is_number_column(col)) return UI_ERR_BAD_ATTR;
    t->Set_text(row, col, text);
    return UI_OK;
}

int SetTableCellVal(int panel, int control, int row, int col, double value) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    if (!t->Is_number_column(col)) return UI_ERR_BAD_ATTR;
    t->Set_number(row, col, value);
    return UI_OK;
}

// Works on number columns too, giving the text as displayed; the double overload gives the stored
// value and accepts number columns only.
int GetTableCellVal(int panel, int control, int row, int col, std::string& text) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    text = t->Text(row, col);
    return UI_OK;
}

int GetTableCellVal(int panel, int control, int row, int col, double& value) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    if (!t->Is_number_column(col)) return UI_ERR_BAD_ATTR;
    value = t->Number(row, col);
    return UI_OK;
}

int SetTableCellAttribute(int panel, int control, int row, int col, CellAttr attr, int value) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    QTableWidgetItem* it = t->Item(row, col);
    // Any attribute other than BackColor sets the text colour.
    if (attr == CellAttr::BackColor)
        it->setBackground(To_qcolor(value));
    else
        it->setForeground(To_qcolor(value));
    return UI_OK;
}

int GetTableCellAttribute(int panel, int control, int row, int col, CellAttr attr, int& value) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    QTableWidgetItem* it = t->Item(row, col);
    QBrush brush = attr == CellAttr::BackColor ? it->background() : it->foreground();
    // A cell whose colour was never set has an empty brush, and -1 cannot be mistaken for a packed
    // colour, which is never negative.
    if (brush.style() == Qt::NoBrush) {
        value = -1; // none set
        return UI_OK;
    }
    QColor c = brush.color();
    // Packed as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
    value = (c.red() << 16) | (c.green() << 8) | c.blue();
    return UI_OK;
}

int SortTableCells(int panel, int control, int firstRow, int lastRow, int firstCol, int lastCol,
                   int keyColumn, bool descending) {
    PELU_TABLE_OR_RETURN;
    // An empty range is a success and is tested before the bounds, so sorting rows 1 to 0 of an
    // empty table is fine.
    if (firstRow > lastRow) return UI_OK;
    // Two valid corners and a key between the columns also prove that firstCol does not exceed
    // lastCol, which Sort relies on.
    if (!t->valid(firstRow, firstCol) || !t->valid(lastRow, lastCol) || keyColumn < firstCol ||
        keyColumn > lastCol)
        return UI_ERR_INDEX;
    t->Sort(firstRow, lastRow, firstCol, lastCol, keyColumn, descending);
    return UI_OK;
}

int GetActiveTableCell(int panel, int control, int& row, int& col) {
    PELU_TABLE_OR_RETURN;
    t->Active_cell(row, col);
    return UI_OK;
}

int SetActiveTableCell(int panel, int control, int row, int col) {
    PELU_TABLE_OR_RETURN;
    if (!t->valid(row, col)) return UI_ERR_INDEX;
    t->Set_active_cell(row, col);
    return UI_OK;
}
