/*
 * Keeps the page number and the recap routines in one static each, so all callers share the same
 * values.
 */
#include "homework/EtatCahierDeTexte.h"

namespace tvl {

namespace {
int pageCahierDeTexteCourante = 0;
} // namespace

int PageCahierDeTexte() { return pageCahierDeTexteCourante; }
void DefinirPageCahierDeTexte(int page) { pageCahierDeTexteCourante = page; }

TVueCoquille& VueRecapitulatifsCahierDeTexte() {
    static TVueCoquille vue;
    return vue;
}

} // namespace tvl
