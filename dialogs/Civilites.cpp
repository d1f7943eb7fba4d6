/*
 * Manages the list of civilities and the list of countries with their nationalities, and fills or
 * positions the combo boxes that show them. Civilities go through the generic list editor, while
 * countries install their own three columns and callbacks in the shared selection window. There, a
 * selected line stores its record number in PaysRetenu, which refreshes, deletion and the final
 * result all use. A country being created is gathered column by column in a work record and
 * reaches the table only after the nationality. Combo positions are computed from index positions,
 * so filling and selecting must follow the same index order.
 */
#include "dialogs/Civilites.h"

#include <optional>
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "controls/EtatFenetre.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "basefile/FamillesTables.h"
#include "controls/VclListe.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "people/pupils/EcnEleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlPays.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// Record number of the country selected in the window, 0 for none. A record number, unlike a line
// number, still designates the same country when a renaming changes the sort order.
uint32_t PaysRetenu = 0;

namespace {

using namespace vcl;

// The first index belongs to the civility table and the other two to the country table. Lines of
// the country window follow the name index, while the nationality combo follows the nationality
// index.
constexpr uint32_t kIndexLibelleCivilites = 2, kIndexNomPays = 2, kIndexNationalite = 4;

TTableStockage* T_Civilites() { return UniteCivilites().Table(); }
TTableStockage* P() { return UnitePays().Table(); }

// Le pays tapé sur la ligne de création, ou celui qu'on corrige.
Pays gPaysTravail{};
void ViderPaysTravail() { gPaysTravail = Pays{}; }

TFicheListeSelection* F_Civilites() { return FicheListeSelection; }
TVyxSortedStringList* L_Civilites() { return FicheListeSelection->ListeSelection; }

// La colonne "1" code, "2" nom, "3" nationalité : son champ d'un pays.
std::string Champ(const Pays& p, int colonne) {
    // Any number other than 1 or 2 gives the nationality.
    return colonne == 1 ? p.Code.Texte() : colonne == 2 ? p.Nom.Texte() : p.Nationalite.Texte();
}
// Uses the column's name rather than its place: the grid counts from 0 and the lookup from 1, so
// col 0 asks for displayed column 1, and a column named "3" gives 3 wherever it stands.
int ColonneDe(TVyxCustomList* liste, int col) {
    auto* l = static_cast<TVyxStringList*>(liste);
    return std::atoi(l->LireNomColonneAffichee(col + 1).c_str());
}

// Le pays de la ligne, lu sans déplacer le curseur.
std::optional<Pays> PaysDeLaLigne(int ligne) {
    if (ligne <= 0 || !P()) return std::nullopt;
    return LireEnregistrement<Pays>(StockageRecordALaPosition(P(), uint32_t(ligne), kIndexNomPays));
}
// Moves the cursor, which the Modifier functions and PaysCourant need; the lines are positions in
// the name index, starting at 1.
bool AllerALaLignePays(int ligne) { return ligne > 0 && P() && StockageAllerALaPosition(P(), kIndexNomPays, uint32_t(ligne)); }

void ActualiserListeNationalites() {
    if (!F_Civilites() || !P()) return;
    F_Civilites()->NombreLignes = int32_t(UnitePays().Compter());
    L_Civilites()->DefinirNombreLignes(F_Civilites()->NombreLignes, 2, 0);
    L_Civilites()->ViderSelection();
    if (PaysRetenu != 0 && EnregistrementExiste(UnitePays(), PaysRetenu)) {
        TPositionSauvee position(P());
        L_Civilites()->SelectionnerLigne(int(StockagePositionDuRecord(P(), PaysRetenu, kIndexNomPays)));
    }
    L_Civilites()->Invalidate();
}

// One handler serves the three columns. On an existing line the value goes straight to the table;
// on the creation line it goes to gPaysTravail, and the last column triggers the creation.
void SaisirPays(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const bool creation = liste->EtatSaisie & esCreation;
    const int colonne = ColonneDe(liste, col);
    // Maximum length of the field: 3 for the code, 30 for the name and the nationality. It limits
    // the entry and also the cut applied to its result.
    const int longueur = colonne == 1 ? 3 : 30;
    // Puts the table on the edited line, as the Modifier calls further down act on the current
    // record, and loads its values as the starting text.
    if (!creation && AllerALaLignePays(row - liste->FixedRows() + 1)) gPaysTravail = PaysCourant();
    std::string texte = Champ(gPaysTravail, colonne);
    // Échap et Entrée sont à la saisie tant qu'elle dure : Valider n'est pas le bouton par défaut entre-temps.
    const bool defaut = F_Civilites()->BtnValider->isDefault();
    F_Civilites()->BtnValider->setDefault(false);
    const bool valide =
        SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, !creation, true, nullptr, touche, texte);
    // The window pointer is read again because the entry has run in the meantime; the button is
    // left alone if the window is gone.
    if (F_Civilites()) F_Civilites()->BtnValider->setDefault(defaut);
    if (!valide) return;
    texte = texte.substr(0, size_t(longueur));
    if (!creation) {
        // Une valeur qu'un autre pays tient est refusée par la table ; le rafraîchissement montre l'ancienne.
        if (colonne == 1) ModifierCodePays(texte);
        else if (colonne == 2) ModifierNomPays(texte);
        else ModifierNationalitePays(texte);
        ActualiserListeNationalites();
        return;
    }
    // Nothing is written to the table yet. The creation line paints these values while the entry
    // goes on.
    if (colonne == 1) gPaysTravail.Code.Affecter(texte);
    else if (colonne == 2) gPaysTravail.Nom.Affecter(texte);
    else gPaysTravail.Nationalite.Affecter(texte);
    // Code and name ask the list to carry on with the entry; only column 3 goes further and
    // attempts the creation.
    if (colonne != 3) {
        continuer = true;
        return;
    }
    // The work record is emptied only on success. After a refusal it keeps the three values, so
    // the next attempt can start from them instead of from blank fields.
    if (CreerPays(gPaysTravail.Code.Texte(), gPaysTravail.Nom.Texte(), gPaysTravail.Nationalite.Texte())) {
        ViderPaysTravail();
    } else {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", gmSimple, mbOK);
    }
    ActualiserListeNationalites();
}

// Run by the window when it opens. It replaces the columns and callbacks of a window shared with
// other lists, so whatever this list needs has to be set here.
void PreparerListeNationalites() {
    L_Civilites()->SupprimerColonnes();
    F_Civilites()->ModeCoche = 0;
    L_Civilites()->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    struct Colonne {
        const char* nom;
        int largeur;
        const char* titre;
    };
    // The names are digits on purpose: ColonneDe and Champ turn them back into field numbers, so
    // renaming a column would break both display and entry.
    for (const Colonne& c : {Colonne{"1", 40, "TvlConstCode"}, Colonne{"2", 200, "TvlAffInfosEleveIdentPays"},
                             Colonne{"3", 200, "TvlAffInfosEleveIdentNationalite"}}) {
        const int numero = std::atoi(c.nom);
        const std::string titre = TraduireCle(c.titre);
        // These functions are called long after the loop has ended, so they hold their own copies
        // of the title and the number.
        L_Civilites()->AjouterColonne(
            c.nom, c.largeur,
            [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& k = liste->Canvas();
                k.Font.SetColor(clBlack);
                k.Font.SetStyle(fsBold);
                DessinerTexteCellule(k, r, 2, 0, titre, DT_LEFT | DT_VCENTER);
            },
            [numero](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& k = liste->Canvas();
                k.Brush.Color = liste->CreateColor();
                // Blank outside a creation, because gPaysTravail may then hold the values of a
                // country that was just corrected.
                const std::string t = (liste->EtatSaisie & esCreation) ? Champ(gPaysTravail, numero) : std::string();
                DessinerTexteCellule(k, r, 2, 0, t, DT_LEFT | DT_VCENTER);
            },
            [numero](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                TCanvas& k = liste->Canvas();
                const bool choisie = etat & gdSelected;
                k.Brush.Color = choisie ? clNavy : clWhite;
                k.Font.SetColor(choisie ? clWhite : clBlack);
                const auto pays = PaysDeLaLigne(row - liste->FixedRows() + 1);
                const std::string t = pays ? Champ(*pays, numero) : std::string();
                DessinerTexteCellule(k, r, 2, 0, t, DT_LEFT | DT_VCENTER);
            },
            SaisirPays, "");
    }
    F_Civilites()->ProcAccederAuPremier = [](TVyxCustomList* l, TListCoord c) { return AllerALaLignePays(c.Y - l->FixedRows() + 1); };
    F_Civilites()->ProcAvancer = [](TVyxCustomList*, TListCoord) { return StockageAllerAuSuivant(P(), kIndexNomPays); };
    // An empty selection also clears the retained country and the work record. If the line cannot
    // be reached, the result is false and PaysRetenu keeps its previous value.
    F_Civilites()->ProcSelection = [](TVyxCustomList* l) {
        if (l->NombreLignesSelectionnees() == 0) {
            PaysRetenu = 0;
            ViderPaysTravail();
            return false;
        }
        if (!AllerALaLignePays(l->LigneSelectionnee(1))) return false;
        PaysRetenu = StockageNumeroRecordCourant(P());
        return true;
    };
    // Shows the nationality of the retained country, not of the line passed in. The cursor has to
    // move to read it, hence the saved position.
    F_Civilites()->ProcAccederInfoFantome = [](TVyxCustomList*, int, int) {
        if (PaysRetenu == 0 || !EnregistrementExiste(UnitePays(), PaysRetenu)) return std::string();
        TPositionSauvee garde(P());
        StockageAllerAuRecord(P(), PaysRetenu);
        return PaysCourant().Nationalite.Texte();
    };
    // Finds the line for a typed name. The text, cut to 30, is placed in the current record's name
    // field, which serves as the search key; nothing is written. A position of 0 means not found,
    // and the last line is returned instead: with 200 countries, 200.
    F_Civilites()->ProcParseur = [](TVyxCustomList*, const std::string& texte) {
        TPositionSauvee garde(P());
        PaysCourant().Nom.Affecter(texte.substr(0, 30));
        const uint32_t position = StockageChercherCle(P(), kIndexNomPays);
        return int32_t(position != 0 ? position : UnitePays().Compter());
    };
    // Works from PaysRetenu and not from the selected lines. A country in use can still be
    // deleted, but only after an explicit yes; closing the question in another way keeps it.
    F_Civilites()->ProcSuppression = [](TVyxCustomList*) {
        if (PaysRetenu == 0 || !StockageAllerAuRecord(P(), PaysRetenu)) return;
        if (PaysEstUtilise()) {
            const std::string question = TraduireCle("TvlAffInfosEleveIdentNationaliteUtiliseeDansFichedUnEleve") + "\n" +
                                         TraduireCle("TvlAffInfosEleveIdentConfirmerSuppressionNationalite");
            if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != mrYes) return;
        }
        SupprimerPays();
        // Reset before the refresh, so that the refresh does not look for the deleted country.
        PaysRetenu = 0;
        ActualiserListeNationalites();
    };
    F_Civilites()->ProcSauverPointeurs = SauverPositionsTables;
    F_Civilites()->ProcRestaurerPointeurs = RestaurerPositionsTables;
    F_Civilites()->NombreLignes = int32_t(UnitePays().Compter());
}

} // namespace

// Adds the labels in index order, which SelectionnerCiviliteDansCombo relies on. The combo is
// emptied even when the table is absent, so no old entries remain.
void RemplirComboCivilites(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    if (!T_Civilites()) return;
    TPositionSauvee position(T_Civilites());
    for (bool ok = StockageAllerAuPremier(T_Civilites(), kIndexLibelleCivilites); ok; ok = StockageAllerAuSuivant(T_Civilites(), kIndexLibelleCivilites))
        combo->addItem(vcl::AnsiToQString(CiviliteCourante().Libelle.Texte()));
}

void SelectionnerCiviliteDansCombo(uint32_t civilite, QComboBox* combo) {
    if (!combo) return;
    if (civilite == 0 || !T_Civilites()) {
        combo->setCurrentIndex(-1);
        return;
    }
    TPositionSauvee position(T_Civilites());
    // Index positions start at 1 and combo entries at 0: position 1 selects entry 0. A position of
    // 0 would give -1, which in Qt means no entry selected.
    combo->setCurrentIndex(int(StockagePositionDuRecord(T_Civilites(), civilite, kIndexLibelleCivilites)) - 1);
}

bool SelectionnerOuEditerCivilite() {
    if (!T_Civilites()) return false;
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
            // Acts on the current record. A civility in use is left in place without any message.
            if (StockageNumeroRecordCourant(T_Civilites()) > 0 && !CiviliteEstUtilisee()) SupprimerCivilite();
        },
        [] {
            // Leaves out the empty civility: 8 records give 7 lines. The test keeps an empty table
            // at 0, since subtracting 1 from an unsigned 0 would wrap to a huge count.
            const uint32_t n = UniteCivilites().Compter();
            return n > 0 ? n - 1 : 0u;
        },
        1,
        "EcnCiviliteSaisieCiviliteVide"};
    return OuvrirEditeurListeSelection(e, "EcnCiviliteSelectionnerOuEditerCivilite", "TvlConstLibelle", 200, {100, 100}, 4);
}

// Clears the previous choice first, so a validation without a selection returns false. On success
// the table is put back on the chosen record, wherever the window left the cursor. After a
// cancellation PaysRetenu may still hold a line that was clicked, so only the returned value tells
// whether there is a choice.
bool SelectionnerNationalite() {
    PaysRetenu = 0;
    if (!P()) return false;
    return OuvrirListeSelection({100, 100}, TraduireCle("TvlAffInfosEleveIdentSelectionNationalite"), "", PreparerListeNationalites,
                                nullptr, 4) == mrOk &&
           PaysRetenu != 0 && StockageAllerAuRecord(P(), PaysRetenu);
}

void SelectionnerNationaliteDansCombo(uint32_t pays, QComboBox* combo) {
    if (!combo) return;
    TTableStockage* t = UnitePays().Table();
    if (pays == 0 || !t) {
        combo->setCurrentIndex(0);
        return;
    }
    TPositionSauvee position(t);
    // No 1 is subtracted here, unlike the civility combo: entry 0 stands for no country, so
    // position 1 in the nationality index is entry 1.
    combo->setCurrentIndex(int(StockagePositionDuRecord(t, pays, kIndexNationalite)));
}

// Gives the screens access to the country choice. The output parameter is written only when a
// country was really chosen.
void InitialiserChoixPays() {
    DialoguesEcrans.ChoisirPays = [](QWidget*, uint32_t& pays) {
        if (!SelectionnerNationalite()) return false;
        pays = PaysRetenu;
        return true;
    };
}

void FinaliserChoixPays() {
    PaysRetenu = 0;
    ViderPaysTravail();
}

} // namespace tvl
