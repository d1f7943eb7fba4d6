#include "dialogs/Civilites.h"

#include <QComboBox>
#include <string>

#include "controls/VclListe.h"
#include "dialogs/ReglagesListeSelection.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/TvlCivilite.h"
#include "tables/TvlPays.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelle = 2, kIndexNationalite = 4;

TTableStockage* T() { return UniteCivilites().Table(); }

} // namespace

void RemplirComboCivilites(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    if (!T()) return;
    TPositionSauvee position(T());
    for (bool ok = StockageAllerAuPremier(T(), kIndexLibelle); ok; ok = StockageAllerAuSuivant(T(), kIndexLibelle))
        combo->addItem(vcl::AnsiToQString(CiviliteCourante().Libelle.Texte()));
}

void SelectionnerCiviliteDansCombo(uint32_t civilite, QComboBox* combo) {
    if (!combo) return;
    if (civilite == 0 || !T()) {
        combo->setCurrentIndex(-1);
        return;
    }
    TPositionSauvee position(T());
    combo->setCurrentIndex(int(StockagePositionDuRecord(T(), civilite, kIndexLibelle)) - 1);
}

bool SelectionnerOuEditerCivilite() {
    if (!T()) return false;
    // La civilité vide, première de l'index des libellés, n'est jamais une ligne de la liste.
    const EditeurListeSelection e{
        [] { return &UniteCivilites(); },
        20,
        false,
        [] { return CiviliteCourante().Libelle.Texte(); },
        [](const std::string& t) { return CreerCivilite(t); },
        [](const std::string& t) { return ModifierNomCivilite(t); },
        "TvlConstNomDejaDansListe",
        [](TVyxCustomList*) {
            if (StockageNumeroRecordCourant(T()) > 0 && !CiviliteEstUtilisee()) SupprimerCivilite();
        },
        [] {
            const uint32_t n = UniteCivilites().Compter();
            return n > 0 ? n - 1 : 0u;
        },
        1,
        "EcnCiviliteSaisieCiviliteVide"};
    return OuvrirEditeurListeSelection(e, "EcnCiviliteSelectionnerOuEditerCivilite", "TvlConstLibelle", 200, {100, 100}, 4);
}

void SelectionnerNationaliteDansCombo(uint32_t pays, QComboBox* combo) {
    if (!combo) return;
    TTableStockage* t = UnitePays().Table();
    if (pays == 0 || !t) {
        combo->setCurrentIndex(0);
        return;
    }
    TPositionSauvee position(t);
    combo->setCurrentIndex(int(StockagePositionDuRecord(t, pays, kIndexNationalite)));
}

} // namespace tvl
