#include "dialogs/ListesEnumerations.h"

#include <QComboBox>
#include <string>

#include "dialogs/ReglagesListeSelection.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/TvlEnumerations.h"
#include "tables/TvlEtablissement.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexGenreLibelle = 2, kIndexEtablissements = 3;

TTableStockage* E() { return UniteEnumerations().Table(); }
TTableStockage* Etab() { return UniteEtablissements().Table(); }

// Le nombre de libellés des genres qui précèdent celui-ci dans l'index.
uint32_t LibellesAvant(uint8_t genre) {
    uint32_t n = 0;
    UniteEnumerations().Parcourir(kIndexGenreLibelle, [&] {
        if (EnumerationCourante().Genre >= genre) return true;
        ++n;
        return false;
    });
    return n;
}

} // namespace

void RemplirComboEnumerations(QComboBox* combo, uint8_t genre) {
    if (!combo) return;
    combo->clear();
    combo->addItem(QString());
    if (!E()) return;
    TPositionSauvee position(E());
    UniteEnumerations().Parcourir(kIndexGenreLibelle, [&] {
        if (EnumerationCourante().Genre == genre) combo->addItem(vcl::AnsiToQString(EnumerationCourante().Libelle.Texte()));
        return EnumerationCourante().Genre > genre;
    });
}

void SelectionnerDansComboEnumerations(uint32_t enumeration, QComboBox* combo, uint8_t genre) {
    if (!combo) return;
    if (enumeration == 0 || !E()) {
        combo->setCurrentIndex(0);
        return;
    }
    TPositionSauvee position(E());
    const uint32_t ici = StockagePositionDuRecord(E(), enumeration, kIndexGenreLibelle);
    combo->setCurrentIndex(int(ici) - int(LibellesAvant(genre)));
}

void RemplirComboEtablissements(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    combo->addItem(QString());
    if (!Etab()) return;
    UniteEtablissements().Parcourir(kIndexEtablissements, [&] {
        std::string texte;
        FormaterNomEtablissementCourant(true, texte);
        combo->addItem(vcl::AnsiToQString(texte));
        return false;
    });
}

void SelectionnerDansComboEtablissements(uint32_t etablissement, QComboBox* combo) {
    if (!combo) return;
    if (etablissement == 0 || !Etab()) {
        combo->setCurrentIndex(0);
        return;
    }
    TPositionSauvee position(Etab());
    combo->setCurrentIndex(int(StockagePositionDuRecord(Etab(), etablissement, kIndexEtablissements)));
}

bool EditerEnumerationsDansListe(uint8_t genre, const char* titre) {
    if (!E()) return false;
    EditeurListeSelection e{
        [] { return &UniteEnumerations(); },
        35,
        false,
        [] { return EnumerationCourante().Libelle.Texte(); },
        [genre](const std::string& t) { return CreerEnumeration(t, genre); },
        [](const std::string& t) { return ModifierLibelleEnumeration(t); },
        "TvlConstNomDejaDansListe",
        [](TVyxCustomList*) {},
        [genre] { return EnumerationsCompterGenre(genre); },
        LibellesAvant(genre)};
    e.index = kIndexGenreLibelle;
    return OuvrirEditeurListeSelection(e, titre, "TvlConstLibelle", 300, {100, 100}, 4);
}

} // namespace tvl
