/*
 * Lets a letter be typed for a mail merge with no template picked, by holding a template record of
 * empty label while the frame lives. InitialiserCourrier makes that record and the destructor
 * deletes it; a save makes a second, named record before its file is written. Deleting and
 * changing act on the current record, so a find comes first wherever the position may have moved.
 */
#include "communication/letters/CadrePublipostageLibre.h"

#include <QDate>
#include <QDateTime>
#include <QMenu>
#include <QToolButton>

#include "communication/letters/DocumentCourrier.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

namespace {


// Categories of the free mail merge whose recipients have a catalogue.
bool CategorieDeCatalogue(uint8_t c) { return c == 10 || c == 11 || c == 12 || c == 13 || c == 17 || c == 18; }

} // namespace

// Characters are dropped before the cut, so they don't use up the 24: "Bilan 1/2: final" gives
// "Bilan 12 final".
std::string NettoyerLibelleLettre(const std::string& libelle) {
    std::string r;
    for (char c : libelle)
        if (std::string_view("\"*,/:<>?\\|~").find(c) == std::string_view::npos) r += c;
    return r.substr(0, 24);
}

TCadrePublipostageLibre::TCadrePublipostageLibre(QWidget* parent) : TCadreTexteRiche(parent) {
    VyxSBInsererRubrique = AjouterBoutonRubriques();
    QFont police = VyxSBInsererRubrique->font();
    police.setFamilies({QStringLiteral("Arial")});
    VyxSBInsererRubrique->setFont(police);
    connect(VyxSBInsererRubrique, &QToolButton::clicked, this, [this] { OuvrirMenu(); });
}

TCadrePublipostageLibre::~TCadrePublipostageLibre() {
    // The find also makes the scratch record current, which is the one SupprimerLettreType takes.
    if (brouillon_ && TrouverLettreTypeParLibelle("")) SupprimerLettreType();
}

void TCadrePublipostageLibre::InitialiserCourrier(uint8_t categorie) {
    TCadreTexteRiche::InitialiserCourrier(categorie);
    // Kept across calls, so a second letter makes no second scratch record; a failed creation is
    // tried again next time.
    if (!brouillon_) brouillon_ = CreerLettreType("", categorie, 0, 0, "", double(Maintenant()), false, false);
}

bool TCadrePublipostageLibre::EnregistrerLettreType(std::string& libelle, uint8_t categorie) {
    libelle = NettoyerLibelleLettre(libelle);
    NomFichier = ".COU";
    if (!CreerLettreType(libelle, categorie, 0, 0, NomFichier, double(Maintenant()), false, false)) {
        if (TrouverLettreTypeParLibelle(libelle)) AfficherMessage(true, TraduireCle("EcnAffLettreTypeCourrierExisteDeja"), "", gmSimple, mbOK);
        return false;
    }
    const uint32_t ident = LettreTypeCourante().Ident;
    const bool ecrit = TCadreTexteRiche::EnregistrerLettreType(libelle, categorie);
    // The save may have moved the current record. If this one is gone, nothing is changed or
    // deleted.
    if (!TrouverLettreTypeParIdent(ident)) return ecrit;
    if (ecrit) {
        ModifierFichierLettreType(NomFichier);
    } else {
        SupprimerLettreType();
        AfficherMessage(true, TraduireCle("EcnAffLettreTypePbCreation"), "", gmSimple, mbOK);
    }
    return ecrit;
}

void TCadrePublipostageLibre::OuvrirMenu() {
    const uint8_t categorie = Courrier().Entete.Categorie;
    PopupMenuInsererRubrique->clear();
    if (CategorieDeCatalogue(categorie)) {
        const CatalogueRubriques catalogue = Rubriques.Catalogue(categorie);
        // The entry number becomes its token only when the field is clicked.
        RemplirMenuRubriques(*PopupMenuInsererRubrique, categorie, Rubriques,
                             [this, catalogue](int n) { InsererTexte(Rubriques.Jeton(catalogue, n)); });
    }
    PopupMenuInsererRubrique->popup(VyxSBInsererRubrique->mapToGlobal(QPoint(0, VyxSBInsererRubrique->height())));
}

} // namespace tvl
