#include "schoollife/recap/ComptageRecapListe.h"

#include "foundation/ComparateursCles.h"
#include "schoollife/recap/RecapListe.h"

namespace tvl {

ContexteRecapListeAbsRet RecapListeAbsRet{};
ContexteRecapListeAbsRet* RecapListeAbsRetActif = nullptr;

LigneRecapListeAbsRet& LigneCouranteRecapListe() { return EnregistrementCourant<LigneRecapListeAbsRet>(RecapListeAbsRet.Table); }

void LibererTableRecapListeAbsRet() {
    if (!RecapListeAbsRet.Table) return;
    StockageLibererTable(RecapListeAbsRet.Table);
    RecapListeAbsRet.Table = nullptr;
}

void CreerTableRecapListeAbsRet() {
    LibererTableRecapListeAbsRet();
    StockageCreerTable(RecapListeAbsRet.Table, 0, sizeof(LigneRecapListeAbsRet), 3);
    TTableStockage* t = RecapListeAbsRet.Table;
    const LigneRecapListeAbsRet& b = LigneCouranteRecapListe();
    StockageDefinirIndex(t, kIndexRecapListeAffichage, 4, false);
    StockageDefinirPartieCle(t, kIndexRecapListeAffichage, 1, &b.Visible, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexRecapListeAffichage, 2, &b.CleTri, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexRecapListeAffichage, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRecapListeAffichage, 4, &b.SecondeCle, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexRecapListeEleve, 1, false);
    StockageDefinirPartieCle(t, kIndexRecapListeEleve, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexRecapListeClasse, 2, false);
    StockageDefinirPartieCle(t, kIndexRecapListeClasse, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRecapListeClasse, 2, &b.Eleve, 4, ComparerCardinal);
}

void ConstruireRecapListeAbsRet() { CreerTableRecapListeAbsRet(); }

} // namespace tvl
