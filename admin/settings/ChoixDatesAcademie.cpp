#include "admin/settings/ChoixDatesAcademie.h"

namespace tvl {

bool ChoisirDatesAcademie(QWidget*) {
    return false;
}

} // namespace tvl
