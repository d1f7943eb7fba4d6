#include "admin/users/PanelAutorisations.h"

namespace tvl {

TPanelAutorisations::TPanelAutorisations(QWidget* parent) : QWidget(parent) {
    hide();
}

void TPanelAutorisations::ActualiserCategories(int) {}

void TPanelAutorisations::ActualiserAutorisations(const SelectionAutorisations& selection) {
    setVisible(selection.genre != SelectionAutorisations::Genre::Aucun);
}

} // namespace tvl
