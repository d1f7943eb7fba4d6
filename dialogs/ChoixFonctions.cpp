#include "dialogs/ChoixFonctions.h"

#include <QComboBox>
#include <string>

#include "dialogs/ReglagesListeSelection.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlFonctions.h"

namespace tvl {

namespace {

// Les fonctions modifiables d'abord, puis par libellé.
constexpr uint32_t kIndexModifiableNom = 4, kIndexNom = 2;

TTableStockage* T_ChoixFonctions() { return UniteFonctions().Table(); }

} // namespace

void RemplirComboFonctionsModifiables(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    combo->addItem(QString());
    if (!T_ChoixFonctions()) return;
    UniteFonctions().Parcourir(kIndexModifiableNom, [&] {
        if (!FonctionCourante().Modifiable) return true;
        combo->addItem(vcl::AnsiToQString(FonctionCourante().Nom.Texte()));
        return false;
    });
}

void SelectionnerFonctionDansCombo(uint32_t fonction, QComboBox* combo) {
    if (!combo) return;
    if (fonction == 0 || !T_ChoixFonctions()) {
        combo->setCurrentIndex(-1);
        return;
    }
    TPositionSauvee position(T_ChoixFonctions());
    combo->setCurrentIndex(int(StockagePositionDuRecord(T_ChoixFonctions(), fonction, kIndexModifiableNom)));
}

void RemplirComboFonctions(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    combo->addItem(QString());
    if (!T_ChoixFonctions()) return;
    const uint32_t ipr = RecupererFonctionIPR();
    UniteFonctions().Parcourir(kIndexNom, [&] {
        if (StockageNumeroRecordCourant(T_ChoixFonctions()) != ipr) combo->addItem(vcl::AnsiToQString(FonctionCourante().Nom.Texte()));
        return false;
    });
}

bool SelectionnerOuEditerFonction() {
    if (!T_ChoixFonctions()) return false;
    EditeurListeSelection e{
        [] { return &UniteFonctions(); },
        30,
        true,
        [] { return FonctionCourante().Nom.Texte(); },
        [](const std::string& t) { return CreerFonction(t, true); },
        [](const std::string& t) { return ModifierNomFonction(t); },
        "TvlConstNomDejaDansListe",
        [](TVyxCustomList*) {
            // Une fonction prédéfinie ou tenue par un membre du personnel reste.
            if (StockageNumeroRecordCourant(T_ChoixFonctions()) > 0 && !FonctionEstFixe() && !FonctionEstUtilisee()) SupprimerFonction();
        },
        [] { return FonctionsCompterModifiables(); }};
    e.index = kIndexModifiableNom;
    return OuvrirEditeurListeSelection(e, "EcnFonctionSelectionnerOuEditerFonction", "TvlConstLibelle", 250, {100, 100}, 4);
}

} // namespace tvl
