/*
 * Shows a sortable, editable list of internship supervisors with a class filter and, beside it,
 * the pupils linked to the selected ones. Fields are read and written through the current record
 * of a table, so code moves to a row's record first and often restores the position with
 * TPositionSauvee. Remplir gathers record numbers into Lignes, CalculerCles sorts them, and a
 * successful edit rebuilds the list. The selection is published in SelectionRessources, from which
 * the pupils page is filled. InitialiserListeMaitresDeStage connects all this to the shell, and
 * FinaliserListeMaitresDeStage takes it down.
 */
#include "dialogs/ListeMaitresDeStage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "controls/EtatEcransImpression.h"
#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/IdentiteLignes.h"
#include "controls/LiensCoquille.h"
#include "controls/PictogrammesVues.h"
#include "controls/RegistreCoquille.h"
#include "controls/Ressources.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/Civilites.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace {

using vcl::TRect;
constexpr uint32_t kFormatListeMaitresDeStage = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Genre under which the columns of this list are looked up in the column catalogue.
constexpr uint8_t kGenreListe = 16;
constexpr uint32_t kGrisClair = 0x00E1E1E1;
// The index is the genre code used everywhere here, so the order must match the cases of
// TexteGenre. The names are also keys, for the catalogue and for the sort column. Entry 0 is not
// declared as a column of the list.
const char* const kColonnesListeMaitresDeStage[17] = {
    "ColMaitreDeStageBidon",        "ColMaitreDeStageCiv",          "ColMaitreDeStageNom",
    "ColMaitreDeStagePrenom",       "ColMaitreDeStageEMail",        "ColMaitreDeStageDestEMail",
    "ColMaitreDeStageTelFixe",      "ColMaitreDeStageTelPort",      "ColMaitreDeStageRaisonEntrep",
    "ColMaitreDeStageAdres1Entrep", "ColMaitreDeStageAdres2Entrep", "ColMaitreDeStageAdres3Entrep",
    "ColMaitreDeStageAdres4Entrep", "ColMaitreDeStageCPostalEntrep", "ColMaitreDeStageVilleEntrep",
    "ColMaitreDeStageLoginInternet", "ColMaitreDeStageMotDePasse",
};
// Indexed by width class minus 1: class 3 gives 640.
constexpr int kLargeursListe[10] = {400, 500, 640, 800, 1000, 1100, 1100, 1100, 1100, 1100};
constexpr int kLargeursEleves7[10] = {200, 144, 144, 208, 272, 272, 272, 272, 272, 272};
constexpr int kLargeurEleves6 = 200;

// Null until the view is first activated; the free functions below test it before use.
TFicheListeMaitreDeStage* liste = nullptr;

TTableStockage* T_ListeMaitresDeStage() { return UniteMaitresDeStage().Table(); }
// Makes the supervisor the current record, which every reading function below relies on. False
// means the current record must not be read as that supervisor.
bool AllerAListeMaitresDeStage(uint32_t m) { return T_ListeMaitresDeStage() && StockageAllerAuRecord(T_ListeMaitresDeStage(), m); }
// The result stays within 1 to 10, so that result minus 1 is a valid index in the ten-entry width
// tables. Without a main window layout it is 10.
int ClasseLargeurListeMaitresDeStage() { return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10); }

// Trims spaces at both ends and keeps the inner ones: two spaces, Jean Paul and one space give the
// nine characters of Jean Paul. A text made of spaces gives an empty string.
std::string RognerListeMaitresDeStage(const std::string& t) {
    const auto d = t.find_first_not_of(' ');
    return d == std::string::npos ? std::string() : t.substr(d, t.find_last_not_of(' ') - d + 1);
}
// Removes inner spaces too; meant for phone numbers and passwords, where a space carries nothing.
std::string SansBlancsListeMaitresDeStage(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}
// Un numéro par paires : les caractères 1-2, 3-4, 5-6, 7-8 et 9-10 ; au-delà rien.
std::string EnPaires(const std::string& brut) {
    const std::string t = RognerListeMaitresDeStage(brut);
    std::string r;
    // Pairs are cut by position, so the stored number is expected without inner spaces, which
    // EditerTexte removes before writing. 01234 gives 01 23 4.
    for (size_t i = 0; i < t.size() && i < 10; i += 2) {
        if (!r.empty()) r += ' ';
        r += t.substr(i, 2);
    }
    return r;
}

// An unknown name falls back to genre 2, the family name, so a sort still has a usable key.
int GenreListeMaitresDeStage(const std::string& colonne) {
    for (int i = 0; i < 17; ++i)
        if (colonne == kColonnesListeMaitresDeStage[i]) return i;
    return 2;
}

// Le texte d'un genre de colonne pour le maître courant.
std::string TexteGenre(int genre) {
    // Reads whichever supervisor is current: the caller must have moved to the right record, and
    // TexteGenre does not change supervisor itself.
    const MaitreDeStage& m = MaitreDeStageCourant();
    switch (genre) {
    case 0:
    case 2: return m.Nom.Texte();
    case 1: return RecupererCiviliteMaitreDeStage();
    case 3: return m.Prenoms.Texte();
    case 4: return m.Email.Texte();
    // Written as 1 or 0 so that the column can also serve as a sort key.
    case 5: return m.DestinataireEmail ? "1" : "0";
    case 6: return EnPaires(m.TelFixe.Texte());
    case 7: return EnPaires(m.TelPort.Texte());
    case 8: return RecupererRaisonSocialeEntrepriseDe(m.Entreprise);
    case 9: return RecupererAdresse1EntrepriseDe(m.Entreprise);
    case 10: return RecupererAdresse2EntrepriseDe(m.Entreprise);
    case 11: return RecupererAdresse3EntrepriseDe(m.Entreprise);
    case 12: return RecupererAdresse4EntrepriseDe(m.Entreprise);
    case 13: return RecupererCodePostalEntrepriseDe(m.Entreprise);
    case 14: return RecupererVilleEntrepriseDe(m.Entreprise);
    case 15: return TLogin::Decoder(m.LoginCrypte.Texte());
    case 16: {
        // en clair pour qui peut modifier les fiches des élèves, comme sur la fiche du stage
        const std::string t = RecupererMotDePasseAffichableMaitreDeStage();
        // The three tests joined by || form the whole condition. An empty password stays empty
        // instead of turning into stars, so a supervisor without one can be told from one whose
        // password is hidden.
        return t.empty() || EstAdministrateurEnModification() || AutoriseModifFicheEleve() ? t : std::string("*****");
    }
    default: return {};
    }
}

// Les lignes dans l'ordre de la colonne de tri, puis du nom ; à clés égales, l'ordre d'arrivée.
void TrierLignesMaitresDeStage(std::vector<TFicheListeMaitreDeStage::Ligne>& lignes, const std::string& colonneTri) {
    if (!T_ListeMaitresDeStage()) return;
    {
        // The position is saved in an inner block, so the record that was current is back before
        // the sort starts; the sort itself works on the copied keys and reads no record.
        TPositionSauvee garde(T_ListeMaitresDeStage());
        const int genre = GenreListeMaitresDeStage(colonneTri);
        for (TFicheListeMaitreDeStage::Ligne& l : lignes) {
            // A record that cannot be reached keeps the keys it had, which are empty for a line
            // just created.
            if (!AllerAListeMaitresDeStage(l.Maitre)) continue;
            // Keys are cut to 40 characters. Two texts that agree on their first 40 count as equal
            // and are then separated by the name.
            l.Cle1 = TexteGenre(genre).substr(0, 40);
            l.Cle2 = TexteGenre(2).substr(0, 40);
        }
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
        // Compared without regard to case, in the Windows-1252 code page that the texts use.
        if (const int c = win::CompareIgnoreCase1252(a.Cle1, b.Cle1); c != 0) return c < 0;
        return win::CompareIgnoreCase1252(a.Cle2, b.Cle2) < 0;
    });
}

// True when the last cell entry was abandoned or ended by leaving the cell.
bool QuitteListeMaitresDeStage() { return FinSaisie & (fsAbandonnee | fsSortie); }
bool AllerALaCelluleListeMaitresDeStage(TVyxCustomList* l, int row) { return liste && liste->AllerALigne(row - l->FixedRows() + 1); }
// The editors read FinSaisie after the rebuild to decide whether entry goes on, so its value is
// put back whatever the rebuild does to it.
void ReconstruireEnGardantFin() {
    const TFinSaisie fin = FinSaisie;
    if (liste) liste->Reconstruire();
    FinSaisie = fin;
}
// Common end of a refused entry. Clearing touche withdraws the key that validated it, and each
// caller then sets continuer to true. An empty text gives the beep without a message.
void RefusListeMaitresDeStage(const std::string& texte, TypeToucheDeValidation& touche) {
    QApplication::beep();
    if (!texte.empty()) AfficherMessage(true, texte, "", gmSimple, mbOK);
    touche = tvAucune;
}

// ---- Éditions

void EditerCivilite(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    // During a creation the record does not exist yet: the column is passed over, with continuer
    // true, so that entry can reach the name.
    continuer = (l->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeMaitresDeStage(l, row)) return;
    // The number is kept because the title dialog may move the current record; the change below
    // first goes back to it.
    const uint32_t maitre = StockageNumeroRecordCourant(T_ListeMaitresDeStage());
    if (!SelectionnerOuEditerCivilite() || !UniteCivilites().Table()) return;
    const uint32_t civilite = StockageNumeroRecordCourant(UniteCivilites().Table());
    if (AllerAListeMaitresDeStage(maitre) && ModifierCiviliteMaitreDeStage(civilite)) ReconstruireEnGardantFin();
}

// When a new line is being created, nothing is written to the table here: the name waits in
// NomEnSaisie, and EditerPrenoms creates the record once it has both parts. On an existing line,
// the name is changed directly.
void EditerNom(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = l->EtatSaisie & esCreation;
    continuer = false;
    if (!liste || (!creation && !AllerALaCelluleListeMaitresDeStage(l, row))) return;
    if (creation) liste->NomEnSaisie.clear(), liste->PrenomsEnSaisie.clear();
    std::string t = creation ? std::string() : MaitreDeStageCourant().Nom.Texte();
    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, 20, !creation, true, nullptr, touche, t)) return;
    // Trimmed before being cut, so leading spaces do not use up the 20 characters.
    t = RognerListeMaitresDeStage(t).substr(0, 20);
    if (creation) {
        liste->NomEnSaisie = t;
        // Creation moves on to the first name only with a name typed and an entry that was neither
        // abandoned nor left.
        continuer = !QuitteListeMaitresDeStage() && !t.empty();
        return;
    }
    // An emptied name on an existing line is ignored, and the old one stays.
    if (t.empty()) return;
    // The record is reached again because the cell entry may have moved the current one. Either
    // failure is reported as a name already in the list.
    if (!AllerALaCelluleListeMaitresDeStage(l, row) || !ModifierNomMaitreDeStage(t)) {
        RefusListeMaitresDeStage(TraduireCle("TvlConstNomDejaDansListe"), touche);
        continuer = true;
        return;
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    ReconstruireEnGardantFin();
}

// Second half of a creation, and a plain edit on an existing line. The first name is required in
// both cases, unlike the name, where an empty text ends the entry without a message.
void EditerPrenoms(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = l->EtatSaisie & esCreation;
    continuer = false;
    if (!liste || (!creation && !AllerALaCelluleListeMaitresDeStage(l, row))) return;
    std::string t = creation ? std::string() : MaitreDeStageCourant().Prenoms.Texte();
    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, 25, !creation, false, nullptr, touche, t)) {
        // Giving up on the first name also drops the name typed before it, so the unfinished
        // creation leaves nothing behind.
        liste->NomEnSaisie.clear();
        return;
    }
    t = RognerListeMaitresDeStage(t).substr(0, 25);
    // vidé puis quitté par un clic ailleurs : la saisie est abandonnée, sans message
    if (t.empty() && (FinSaisie & fsSortie)) {
        liste->NomEnSaisie.clear();
        return;
    }
    // Reached when the empty text was validated and not left by a click elsewhere: the message is
    // shown and the cell stays in entry.
    if (t.empty()) {
        AfficherMessage(true, TraduireCle("EcnMaitreDeStageNomVide"), "", gmSimple, mbOK);
        touche = tvAucune;
        continuer = true;
        return;
    }
    // In creation the record is made from the name kept earlier and this first name; otherwise the
    // line's record is reached again and changed.
    const bool ok = creation ? !liste->NomEnSaisie.empty() && CreerMaitreDeStage(liste->NomEnSaisie, t)
                             : AllerALaCelluleListeMaitresDeStage(l, row) && ModifierPrenomsMaitreDeStage(t);
    liste->NomEnSaisie.clear();
    liste->PrenomsEnSaisie.clear();
    if (!ok) {
        RefusListeMaitresDeStage(TraduireCle("TvlConstNomDejaDansListe") + " !", touche);
        continuer = true;
        return;
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    ReconstruireEnGardantFin();
    // After a creation, entry goes on so that the other columns can be filled for the new
    // supervisor; after a plain edit it stops here.
    continuer = creation && !(FinSaisie & fsAbandonnee);
}

using Ecrivain = bool (*)(const std::string&);
// Makes the editor of a plain text column. The genre chooses the text shown, ecrire stores the
// result, and the captures are copies, so the editor stays valid after DeclarerColonnes has
// returned.
TEditionColonne EditerTexte(int genre, Ecrivain ecrire, int longueur, bool telephone) {
    return [=](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
        continuer = (l->EtatSaisie & esCreation) != 0;
        if (continuer || !AllerALaCelluleListeMaitresDeStage(l, row)) return;
        std::string t = TexteGenre(genre);
        if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, longueur, true, false, TesterToucheNavigation, touche, t))
            return;
        // A phone number is shown in pairs but stored without spaces: 01 23 45 typed in the cell
        // is written as 012345. Other texts keep their inner spaces.
        t = telephone ? SansBlancsListeMaitresDeStage(t) : RognerListeMaitresDeStage(t);
        if (!AllerALaCelluleListeMaitresDeStage(l, row) || !ecrire(t)) {
            RefusListeMaitresDeStage("", touche);
            continuer = true;
            return;
        }
        // une adresse effacée n'est plus destinataire des e-mails
        if (genre == 4 && t.empty()) ModifierDMailMaitreDeStage(false);
        FichierBaseDonnees.MarquerBaseModifiee();
        ReconstruireEnGardantFin();
        // Entry goes on to another cell unless it ended with tvRetour, was abandoned or was left.
        continuer = touche != tvRetour && !QuitteListeMaitresDeStage();
    };
}

// A click toggles the mark without opening an entry. Without an e-mail address nothing happens,
// which matches the grey cell drawn for that case.
void BasculerDestinataire(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!AllerALaCelluleListeMaitresDeStage(l, row) || MaitreDeStageCourant().Email.Longueur == 0) return;
    if (ModifierDMailMaitreDeStage(!MaitreDeStageCourant().DestinataireEmail)) ReconstruireEnGardantFin();
}

void EditerLogin(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = (l->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeMaitresDeStage(l, row)) return;
    std::string t = TexteGenre(15);
    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, 32, true, true, nullptr, touche, t)) return;
    // The minimum of 5 characters is counted after trimming, so spaces around a short login do not
    // make it pass.
    if (RognerListeMaitresDeStage(t).size() < 5) {
        RefusListeMaitresDeStage(TraduireCle("TvlProfesseurLoginTropPetit"), touche);
        continuer = true;
        return;
    }
    // A login that cannot be stored is reported as already taken, and the cell stays in entry.
    if (!AllerALaCelluleListeMaitresDeStage(l, row) || !ModifierLoginMaitreDeStage(t)) {
        RefusListeMaitresDeStage(TraduireCle("TvlProfesseurLoginDejaExistant"), touche);
        continuer = true;
        return;
    }
    ReconstruireEnGardantFin();
}

void EditerMotDePasse(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = (l->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeMaitresDeStage(l, row)) return;
    const bool masque = MaitreDeStageCourant().MotDePasseMasque != 0;
    // A masked password is replaced by stars in the entry cell, so its real text is not put there.
    std::string t = masque ? "*****" : TexteGenre(16);
    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, 12, true, true, nullptr, touche, t)) return;
    // Stars left untouched mean that no new password was typed; without this test they would go
    // through the checks below as if they were one.
    if (masque && t == "*****") return;
    // Spaces are removed before the length test: abc de counts 5 characters and is refused, abc
    // def counts 6 and passes.
    t = SansBlancsListeMaitresDeStage(t);
    if (t.size() < 6) {
        RefusListeMaitresDeStage(TraduireCle("EcnProfesseurMotDePasseTropCours"), touche);
        continuer = true;
        return;
    }
    // Upper case is applied before coding, so abcdef and ABCDEF are stored as the same password.
    if (!AllerALaCelluleListeMaitresDeStage(l, row) || !ModifierMotDePasseMaitreDeStage(TCustomCodage::Coder(win::UpperCase1252(t), ""))) {
        RefusListeMaitresDeStage("", touche);
        continuer = true;
        return;
    }
    ReconstruireEnGardantFin();
}

// Used by the company columns, whose texts come from the company record and are not changed from
// this list. A creation passes through them; otherwise nothing happens.
void Passer(TVyxCustomList* l, int, int, TypeToucheDeValidation&, bool& continuer) {
    continuer = (l->EtatSaisie & esCreation) != 0;
}

} // namespace

// ---- La liste ------------------------------------------------------------------------------------

TFicheListeMaitreDeStage::TFicheListeMaitreDeStage(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeMaitreDeStage");
    PanelDonneeMaitreDeStage = vcl::Child<TVyxPanel>(this, "PanelDonneeMaitreDeStage");
    PanelDonneeMaitreDeStage->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreMaitreDeStage = vcl::Child<TVyxPanel>(PanelDonneeMaitreDeStage, "PanelTitreMaitreDeStage");
    TitreSelectionListeMaitreDeStage = vcl::Child<TVyxPanel>(PanelTitreMaitreDeStage, "TitreSelectionListeMaitreDeStage")
            .Color(vcl::clHighlight);
    TitreSelectionListeMaitreDeStage->Font().SetColor(vcl::clWhite);
    TitreSelectionListeMaitreDeStage->Font().SetStyle(vcl::fsBold);
    TitreSelectionListeMaitreDeStage->SetCaption("0");
    SButtonEditerColonnesEleves = vcl::Child<TVyxSpeedButton>(PanelTitreMaitreDeStage, "SButtonEditerColonnesEleves");
    SButtonEditerColonnesEleves->Flat = true;
    SButtonEditerColonnesEleves->SetCaption("...");
    SButtonEditerColonnesEleves->SetHint(TraduireCle("EcnEleveHintPersonnaliserCol"));
    SButtonEditerColonnesEleves->OnClick = [this](vcl::TObject*) { SButtonEditerColonnesElevesClick(); };
    TitreListeMaitreDeStage = vcl::Child<TVyxPanel>(PanelTitreMaitreDeStage, "TitreListeMaitreDeStage");
    LabelMaitreDeStage = vcl::Child<vcl::TLabel>(TitreListeMaitreDeStage, "LabelMaitreDeStage");
    LabelMaitreDeStage->Font().SetStyle(vcl::fsBold);
    LabelMaitreDeStage->SetAutoSize(false);
    LabelMaitreDeStage->SetCaption("Ma\xEEtres de stage");
    LabelClasse = vcl::Child<QLabel>(TitreListeMaitreDeStage, "LabelClasse");
    CBClasses = vcl::Child<QComboBox>(TitreListeMaitreDeStage, "CBClasses");
    PanelDetailMaitreDeStage = vcl::Child<TVyxPanel>(PanelDonneeMaitreDeStage, "PanelDetailMaitreDeStage");
    PanelDetailMaitreDeStage->SetBevelOuter(TBevelCut::bvNone);
    PanelListeMaitreDeStage = vcl::Child<TVyxPanel>(PanelDetailMaitreDeStage, "PanelListeMaitreDeStage");
    ListeMaitreDeStage = vcl::Child<TVyxSortedStringList>(PanelListeMaitreDeStage, "ListeMaitreDeStage");
    PanelStagiaires = vcl::Child<TVyxPanel>(PanelDetailMaitreDeStage, "PanelStagiaires");
    PanelStagiaires->SetBevelOuter(TBevelCut::bvNone);
    auto* l = ListeMaitreDeStage->Liste;
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    ListeMaitreDeStage->SetNombreTris(1);
    // Serves both to reach the first row and to advance: the list gives a cell and gets back
    // whether the supervisor of that row could be made current.
    const auto aller = [this](vcl::TObject*, TListCoord c) { return AllerALigne(c.Y - ListeMaitreDeStage->Liste->FixedRows() + 1); };
    ListeMaitreDeStage->SurAccederAuPremier = aller;
    ListeMaitreDeStage->SurAvancer = aller;
    ListeMaitreDeStage->SurSauverPointeurs = [](vcl::TObject*) { UniteMaitresDeStage().SauverPosition(); };
    ListeMaitreDeStage->SurRestaurerPointeurs = [](vcl::TObject*) { UniteMaitresDeStage().RestaurerPosition(); };
    ListeMaitreDeStage->SurAfficherInfos = [this](vcl::TObject*) { AfficherInfos(); };
    ListeMaitreDeStage->SurSelection = [this](vcl::TObject*) { SelectionModifiee(); };
    ListeMaitreDeStage->SurSuppression = [this](vcl::TObject*) {
        // The rights were read when the columns were declared; without them the deletion request
        // is ignored.
        if (!Modifiable) return;
        SupprimerMaitresDeStageAvecConfirmation(SelectionRessources[kVueRessourceMaitresStage].Ensemble());
        ListeMaitreDeStage->ViderSelection();
        // Must be false before Reconstruire, so that Memoriser reads the shared selection, emptied
        // just below, and not grid rows whose lines still name the deleted supervisors.
        TableExiste = false;
        SelectionRessources[kVueRessourceMaitresStage].Vider();
        Reconstruire();
    };
    ListeMaitreDeStage->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        const uint32_t m = SelectionRessources[kVueRessourceMaitresStage].Premier();
        return m ? RecupererNomMaitreDeStageDe(m) : std::string();
    };
    // Gives each grid line the record number as its identity, and 0 for a row outside Lignes.
    DefinirIdentiteLignes(*ListeMaitreDeStage->Liste, [this](int r) -> uint64_t {
        return r >= 1 && size_t(r) <= Lignes.size() ? Lignes[size_t(r) - 1].Maitre : 0;
    });
    // Changing the sort column reorders the lines already gathered; the tables are not walked
    // again.
    ListeMaitreDeStage->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        ColonneTri = ListeMaitreDeStage->LireColonneTri(1);
        CalculerCles();
    };
    ListeMaitreDeStage->SurParseur = [this](vcl::TObject*, const std::string& texte) {
        if (!T_ListeMaitresDeStage()) return -1;
        TPositionSauvee garde(T_ListeMaitresDeStage());
        if (!MaitresDeStageChercherParNom(texte)) return -1;
        const int r = LigneDe(StockageNumeroRecordCourant(T_ListeMaitresDeStage()));
        return r > 0 ? r + ListeMaitreDeStage->Liste->FixedRows() - 1 : -1;
    };
    QObject::connect(CBClasses, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i > 0 && i < CBClasses->count() - 1) ClassesAppliquerChoixComboBox(i, ClasseMemoriseeComboBox);
        Reconstruire();
    });
}

TFicheListeMaitreDeStage::~TFicheListeMaitreDeStage() {
    // Keeps the free functions from using a list that has been destroyed.
    if (liste == this) liste = nullptr;
}

bool TFicheListeMaitreDeStage::AllerALigne(int r) {
    // Lines count from 1 while Lignes counts from 0; anything outside is refused before the table
    // is touched.
    if (r < 1 || size_t(r) > Lignes.size()) return false;
    return AllerAListeMaitresDeStage(Lignes[size_t(r) - 1].Maitre);
}

// Inverse of AllerALigne: from a supervisor to a line counted from 1, or -1 when the filter does
// not show it.
int TFicheListeMaitreDeStage::LigneDe(uint32_t maitre) const {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Maitre == maitre) return int(i) + 1;
    return -1;
}

void TFicheListeMaitreDeStage::DeclarerColonnes() {
    // Called at each activation, because the right to modify and the current tab may have changed
    // since. The columns are removed first, so they are not added twice.
    auto* l = ListeMaitreDeStage;
    l->SupprimerColonnes();
    const auto titre = [](int genre) -> TDessinColonne {
        return [genre](TVyxCustomList* li, int, int, TRect& r, TListVyxDrawState) {
            auto& c = li->Canvas();
            c.Brush.Color = li->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetColor(vcl::clBlack);
            std::string court = kColonnesListeMaitresDeStage[genre], longue = kColonnesListeMaitresDeStage[genre];
            if (CatalogueColonnesListes) {
                // The lookup moves the catalogue's current line, hence the position saved before
                // it and restored after.
                ColonnesListesSauverPosition();
                if (ChercherColonneListe(kGenreListe, kColonnesListeMaitresDeStage[genre])) {
                    court = LigneCouranteColonnes().LibelleCourt.Texte();
                    longue = LigneCouranteColonnes().LibelleLong.Texte();
                }
                ColonnesListesRestaurerPosition();
            }
            // The long label is used if it fits with 8 pixels to spare, otherwise the short one: a
            // column of 100 takes a long label of up to 92 pixels. A column absent from the
            // catalogue shows its own name for both.
            DessinerTexteCentreMultiligne(c, r, c.TextWidth(longue) <= r.Right - r.Left - 8 ? longue : court, true);
        };
    };
    const auto cellule = [this](int genre) -> TDessinColonne {
        return [this, genre](TVyxCustomList* li, int, int row, TRect& r, TListVyxDrawState etat) {
            // A cell can be painted while other code is working on a record, so drawing has to
            // leave the current supervisor where it was.
            TPositionSauvee garde(T_ListeMaitresDeStage());
            auto& c = li->Canvas();
            const bool choisie = etat & gdSelected;
            // Genres 8 to 14 come from the company and get a grey background, as a sign that they
            // are not edited here.
            const bool entreprise = genre >= 8 && genre <= 14;
            c.Brush.Color = choisie ? vcl::clNavy : entreprise ? vcl::TColor(kGrisClair) : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(0);
            // A row without a supervisor is painted as an empty cell; reading on would show the
            // data of whichever record was current.
            if (!AllerALigne(row - li->FixedRows() + 1)) {
                c.FillRect(r);
                return;
            }
            // The recipient column shows a cross instead of text, and turns grey when there is no
            // e-mail address to send to.
            if (genre == 5) {
                const bool adresse = MaitreDeStageCourant().Email.Longueur != 0;
                if (!adresse && !choisie) c.Brush.Color = vcl::TColor(kGrisClair);
                c.FillRect(r);
                if (adresse && MaitreDeStageCourant().DestinataireEmail)
                    DessinerTexteCellule(c, r, 0, 0, "\xD7", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
                return;
            }
            c.FillRect(r);
            DessinerTexteCellule(c, r, entreprise ? 5 : 2, 0, TexteGenre(genre), kFormatListeMaitresDeStage);
        };
    };
    // Draws the creation row. While a creation is under way it shows the name already typed, which
    // is not in the table until the first name is validated.
    const auto creation = [this](TVyxCustomList* li, int, int, TRect& r, TListVyxDrawState) {
        auto& c = li->Canvas();
        const bool enCours = li->EtatSaisie & esCreation;
        c.Brush.Color = enCours ? vcl::clWhite : li->CreateColor();
        c.FillRect(r);
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(TaillePoliceCreation());
        DessinerTexteCellule(c, r, 2, 0, enCours ? NomEnSaisie : TraduireCle("TvlConstNouveau"), kFormatListeMaitresDeStage);
    };
    struct Colonne {
        int Genre, Largeur;
        TEditionColonne Edition;
    };
    // The order of the columns before the catalogue is applied;
    // AppliquerCatalogueColonnesMaitresDeStage may then reorder, resize or hide them. The widths
    // are starting values too.
    const Colonne colonnes[] = {
        {1, 70, EditerCivilite},
        {2, 150, EditerNom},
        {3, 150, EditerPrenoms},
        {4, 200, EditerTexte(4, ModifierEmailMaitreDeStage, 50, false)},
        {5, 60, BasculerDestinataire},
        {6, 100, EditerTexte(6, ModifierTelFixeMaitreDeStage, 20, true)},
        {7, 100, EditerTexte(7, ModifierTelPortMaitreDeStage, 20, true)},
        {15, 100, EditerLogin},
        {16, 100, EditerMotDePasse},
        {8, 150, Passer},
        {9, 200, Passer},
        {10, 200, Passer},
        {11, 200, Passer},
        {12, 200, Passer},
        {13, 50, Passer},
        {14, 100, Passer},
    };
    for (const Colonne& c : colonnes)
        l->AjouterColonne(kColonnesListeMaitresDeStage[c.Genre], c.Largeur, titre(c.Genre), c.Genre == 2 ? TDessinColonne(creation) : nullptr,
                          cellule(c.Genre), c.Edition,
                          c.Genre == 5 ? TraduireCle("EcnMaitreDeStageDestinataireEMail") : std::string());
    auto* g = l->Liste;
    // Changing the list takes an administrator, access in modification and tab 1. Otherwise
    // multiple selection alone remains.
    Modifiable = AdministrationEcrans.EstAdministrateur() && AdministrationEcrans.AccesModification() && OngletCourant == 1;
    g->SetVyxOptions(Modifiable ? (AvecMultiSelec | AvecSuppression | AvecModification | AvecCreation) : AvecMultiSelec);
    // The second fixed row is the creation row, present when the list can be modified.
    const int fixes = Modifiable ? 2 : 1;
    // The row count is raised before the fixed rows are set, so at least one ordinary row remains:
    // 3 rows for 2 fixed ones.
    if (g->RowCount() <= fixes) g->SetRowCount(fixes + 1);
    g->SetFixedRows(fixes);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    l->DefinirColonneTri(1, "ColMaitreDeStageNom");
    ColonneTri = "ColMaitreDeStageNom";
    g->SurTerminerEdition = [this](TVyxCustomList*) { Reconstruire(); };
    // Last, since it looks the columns up by name. It works on the global liste, which the
    // activation hook sets before calling Activer.
    AppliquerCatalogueColonnesMaitresDeStage();
}

void TFicheListeMaitreDeStage::RemplirCombo() {
    // ClassesCombo runs parallel to the entries of the combo box: same order, same count, with 0
    // for the entries that name no class. Both must be extended together, because Remplir and
    // LireListeMaitresDeStageMontree use the combo index in it.
    CBClasses->clear();
    ClassesCombo.clear();
    // In teacher mode there is no entry for all classes, so index 0 is then the first class, if
    // there is one.
    if (!ModeEnseignant()) {
        CBClasses->addItem(win::ToQString(TraduireCle("TvlConstToutes")));
        ClassesCombo.push_back(0);
    }
    if (UniteClasses().Table()) {
        TPositionSauvee garde(UniteClasses().Table());
        // The walk takes a plain function and a pointer, so the lambda captures nothing and
        // receives the form through d.
        ClassesParcourirActives(
            [](void* d) {
                if (!ClasseCourante().Historique) {
                    auto* f = static_cast<TFicheListeMaitreDeStage*>(d);
                    std::string nom;
                    LireNomClasseCourante(nom);
                    f->CBClasses->addItem(win::ToQString(nom));
                    f->ClassesCombo.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
                }
                return false;
            },
            this);
    }
    CBClasses->addItem(win::ToQString(TraduireCle("TvlConstAucune")));
    ClassesCombo.push_back(0);
    // la première classe choisie dans la vue des classes, sinon la première entrée
    int choix = 0;
    // A class number found here is not 0, so the search cannot stop on the entries that hold 0. A
    // selected class missing from the combo leaves the first entry chosen.
    if (const uint32_t c = SelectionRessources[kVueRessourceClasses].Premier()) {
        const auto it = std::find(ClassesCombo.begin(), ClassesCombo.end(), c);
        if (it != ClassesCombo.end()) choix = int(it - ClassesCombo.begin());
    }
    // Setting the index in code does not emit activated, so the choice is applied explicitly on
    // the next line and no rebuild starts from here.
    CBClasses->setCurrentIndex(choix);
    ClassesAppliquerChoixComboBox(choix, ClasseMemoriseeComboBox);
}

void TFicheListeMaitreDeStage::Activer(QWidget* hote) {
    // Hidden while the columns and the combo are rebuilt, so that no half-built state is seen;
    // shown again at the end.
    PanelTitreMaitreDeStage->hide();
    PanelDetailMaitreDeStage->hide();
    DeclarerColonnes();
    LabelMaitreDeStage->Font().SetColor(vcl::clBlack);
    const uint32_t couleur = CouleurOngletCourant();
    TitreListeMaitreDeStage->SetColor(couleur ? couleur : vcl::clBtnFace);
    PanelDonneeMaitreDeStage->SetParent(hote);
    LabelClasse->setText(win::ToQString(TraduireCle("TvlConstClasses")));
    RemplirCombo();
    // Must precede Disposer, which returns at once while Active is false. The lines themselves
    // come with Reconstruire.
    Active = true;
    PanelDonneeMaitreDeStage->show();
    PanelTitreMaitreDeStage->show();
    PanelDetailMaitreDeStage->show();
    Disposer();
}

void TFicheListeMaitreDeStage::Desactiver() {
    PanelDonneeMaitreDeStage->hide();
    // Taken back from the host: Qt destroys a widget's children with it, and the panel has to
    // outlive the host to be shown again.
    PanelDonneeMaitreDeStage->SetParent(this);
    Lignes.clear();
    // The next activation then takes its selection from SelectionRessources and not from rows that
    // no longer exist.
    TableExiste = false;
    Active = false;
}

// Gathers the supervisors for the chosen filter entry. The first entry gives those of all active
// classes plus those without pupils, a class gives its own, and the last entry gives those without
// pupils.
void TFicheListeMaitreDeStage::Remplir() {
    Lignes.clear();
    if (!T_ListeMaitresDeStage()) return;
    TPositionSauvee gm(T_ListeMaitresDeStage());
    std::vector<uint32_t> maitres;
    // Keeps the first occurrence of a supervisor whose record can be reached and has Extrait set.
    // A supervisor followed in two classes is therefore listed once.
    const auto ajouter = [&](uint32_t m) {
        if (m && std::find(maitres.begin(), maitres.end(), m) == maitres.end() && AllerAListeMaitresDeStage(m) && MaitreDeStageCourant().Extrait)
            maitres.push_back(m);
    };
    const int choix = CBClasses->currentIndex();
    // Index 0 means all classes outside teacher mode only, in step with what RemplirCombo puts
    // there.
    const bool tout = choix == 0 && !ModeEnseignant();
    const bool aucune = choix == CBClasses->count() - 1;
    std::vector<uint32_t> classes;
    if (tout) {
        // toutes les classes actives, les historiques aussi, que le choix ne montre pas
        if (UniteClasses().Table()) {
            TPositionSauvee garde(UniteClasses().Table());
            ClassesParcourirActives(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
                    return false;
                },
                &classes);
        }
    } else if (!aucune && choix >= 0 && size_t(choix) < ClassesCombo.size()) {
        classes.push_back(ClassesCombo[size_t(choix)]);
    }
    // For the last entry classes is empty, so this adds nothing and the lines come from the next
    // step alone.
    for (uint32_t m : MaitresDeStageDesClasses(classes)) ajouter(m);
    if (tout || aucune)
        for (uint32_t m : MaitresDeStageSansStagiaire()) ajouter(m);
    // The keys stay empty until CalculerCles computes them.
    for (uint32_t m : maitres) Lignes.push_back({"", "", m});
}

void TFicheListeMaitreDeStage::CalculerCles() {
    if (!T_ListeMaitresDeStage()) return;
    LongSet selection{};
    // The grid marks rows, and sorting moves supervisors to other rows. The selection is therefore
    // read as record numbers before the sort and put back on the new rows afterwards.
    Memoriser(selection);
    TrierLignesMaitresDeStage(Lignes, ColonneTri);
    ListeMaitreDeStage->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    Retablir(selection);
    // The set was filled here, so it is released here, as in Reconstruire.
    LongSetLiberer(selection);
}

void TFicheListeMaitreDeStage::Reconstruire() {
    if (!Active) return;
    LongSet selection{};
    // Read before Remplir clears Lignes, because turning selected rows into record numbers needs
    // the old lines.
    Memoriser(selection);
    Remplir();
    TableExiste = true;
    CalculerCles();
    // CalculerCles has saved and restored a selection of its own, read from the old rows against
    // the new lines. This second call puts back the one taken before the lines changed.
    Retablir(selection);
    LongSetLiberer(selection);
    // Publishes what is still selected, so a supervisor hidden by the filter also leaves the
    // shared selection.
    SelectionModifiee();
}

// Takes the selection from the grid once the lines are built, and from SelectionRessources before
// that, which is how a choice survives leaving the view. The given set is emptied first.
void TFicheListeMaitreDeStage::Memoriser(LongSet& ensemble) {
    LongSetVider(ensemble);
    if (!TableExiste) {
        const LongSet& s = SelectionRessources[kVueRessourceMaitresStage].Ensemble();
        // A LongSet is indexed from 1 to Nombre, not from 0.
        for (uint32_t i = 1; i <= s.Nombre; ++i) LongSetAjouter(s[i], ensemble);
        return;
    }
    for (uint32_t m : ElementsSelectionnes(*ListeMaitreDeStage, Lignes.size(), [this](size_t r) { return Lignes[r - 1].Maitre; }))
        LongSetAjouter(m, ensemble);
}

// Record numbers that are no longer listed get -1 from LigneDe.
void TFicheListeMaitreDeStage::Retablir(const LongSet& ensemble) {
    SelectionnerElements(*ListeMaitreDeStage, ensemble, [this](uint32_t m) { return LigneDe(m); });
}

void TFicheListeMaitreDeStage::SelectionModifiee() {
    // The shared selection comes first: the pupils page, refreshed at the end of this method,
    // reads it to know whose pupils to show.
    SelectionRessources[kVueRessourceMaitresStage].Definir(
        ElementsSelectionnes(*ListeMaitreDeStage, Lignes.size(), [this](size_t r) { return Lignes[r - 1].Maitre; }));
    AfficherInfos();
    ActualiserVueCourante(false, 1);
    RafraichirListeDesEleves(true);
}

void TFicheListeMaitreDeStage::AfficherInfos() {
    const uint32_t total = T_ListeMaitresDeStage() ? StockageNombreRecords(T_ListeMaitresDeStage()) : 0;
    // les seuls comptes quand le titre entier est plus large que sa place
    const std::string compte = std::to_string(Lignes.size()) + "/" + std::to_string(total);
    const std::string plein = TraduireCle("TvlConstMaitresDeStage") + " : " + compte;
    // A separate canvas with the label's font measures the text, so nothing is drawn.
    vcl::TCanvas c;
    c.Font.Assign(LabelMaitreDeStage->Font());
    LabelMaitreDeStage->SetCaption(c.TextWidth(plein) > LabelMaitreDeStage->Width() ? compte : plein);
    TitreSelectionListeMaitreDeStage->SetCaption(std::to_string(ListeMaitreDeStage->NombreLignesSelectionnees()));
}

void TFicheListeMaitreDeStage::SelectionnerTous() {
    ListeMaitreDeStage->ViderSelection();
    for (size_t r = 1; r <= Lignes.size(); ++r) ListeMaitreDeStage->SelectionnerLigne(int(r));
    // Makes Memoriser, called from Reconstruire, read the rows just selected in the grid.
    TableExiste = true;
    SelectionModifiee();
    Reconstruire();
}

void TFicheListeMaitreDeStage::Disposer() {
    if (!Active) return;
    QWidget* hote = PanelDonneeMaitreDeStage->parentWidget();
    if (!hote) return;
    // la police de la liste, et celle de son canevas, suivent la classe de taille de la fenêtre
    const int taille = TaillePoliceListe(ClasseLargeurListeMaitresDeStage());
    ListeMaitreDeStage->Liste->Font().SetSize(taille);
    ListeMaitreDeStage->Liste->Canvas().Font.SetSize(taille);
    const int w = hote->width(), h = hote->height();
    PanelDonneeMaitreDeStage->SetBounds(0, 0, w, h);
    // For a host 1000 wide, lt is 990 and titre 928. The combo box goes from 738 to 923, its label
    // from 673 to 733, and the title label keeps 668. Each value stops at 0 in a narrow host.
    const int lt = std::max(0, w - 10);
    PanelTitreMaitreDeStage->SetBounds(5, 5, lt, 20);
    // côte à côte : le compteur de la sélection, le bouton des colonnes, le titre
    TitreSelectionListeMaitreDeStage->SetBounds(1, 1, 40, 18);
    SButtonEditerColonnesEleves->SetBounds(41, 1, 20, 18);
    const int titre = std::max(0, lt - 62);
    TitreListeMaitreDeStage->SetBounds(61, 1, titre, 18);
    LabelMaitreDeStage->SetBounds(0, 1, std::max(0, titre - 260), 16);
    LabelClasse->setGeometry(std::max(0, titre - 255), 1, 60, 16);
    CBClasses->setGeometry(std::max(0, titre - 190), 0, 185, 18);
    // The list takes the width of its class less 5, and the pupils panel gets the rest: in class 3
    // with lt at 990, 635 for the list and 355 for the panel.
    const int largeur = std::min(lt, std::max(0, kLargeursListe[ClasseLargeurListeMaitresDeStage() - 1] - 5));
    const int hauteur = std::max(0, h - 20 - 10);
    PanelDetailMaitreDeStage->SetBounds(5, 30, lt, hauteur);
    PanelListeMaitreDeStage->SetBounds(0, 0, largeur, hauteur);
    ListeMaitreDeStage->SetBounds(1, 1, std::max(0, largeur - 2), std::max(0, hauteur - 2));
    PanelStagiaires->SetBounds(largeur, 0, std::max(0, lt - largeur), hauteur);
    // The width of the title label has changed, so the choice between the full title and the bare
    // counts is made again.
    AfficherInfos();
}

void TFicheListeMaitreDeStage::SButtonEditerColonnesElevesClick() {
    // le choix ouvert de nouveau à chaque fois, puis inscrit parmi les fiches ouvertes ; en
    // fermant, il applique le catalogue à la liste
    OuvrirEditionDesListes();
}

TFicheListeMaitreDeStage* FicheListeMaitresDeStage() { return liste; }

ListeMaitresDeStageMontree LireListeMaitresDeStageMontree() {
    ListeMaitresDeStageMontree m;
    // Without a list the default values go back, with Construite false.
    if (!liste) return m;
    m.Construite = true;
    m.Liste = LireListeMontree(liste->ListeMaitreDeStage);
    for (const auto& l : liste->Lignes) m.Maitres.push_back(l.Maitre);
    m.Choix = liste->CBClasses->currentIndex();
    // The last entry of the combo is the one for supervisors without pupils.
    m.ChoixDernier = m.Choix == liste->CBClasses->count() - 1;
    m.ChoixClasse = m.Choix >= 0 && size_t(m.Choix) < liste->ClassesCombo.size();
    if (m.ChoixClasse) m.Classe = liste->ClassesCombo[size_t(m.Choix)];
    m.TexteChoix = liste->CBClasses->currentText().toStdString();
    return m;
}

// The supervisor must already be current; a code outside 0 to 16 gives an empty text.
std::string TexteColonneMaitreDeStage(int code) { return code >= 0 && code <= 16 ? TexteGenre(code) : std::string(); }

// Sorts with the same routine as the list, by its current sort column, or by name when the list
// does not exist. The numbers pass through temporary lines that carry the keys.
void TrierMaitresDeStageCommeLaListe(std::vector<uint32_t>& maitres) {
    std::vector<TFicheListeMaitreDeStage::Ligne> lignes;
    for (uint32_t m : maitres) lignes.push_back({"", "", m});
    TrierLignesMaitresDeStage(lignes, liste ? liste->ColonneTri : std::string("ColMaitreDeStageNom"));
    maitres.clear();
    for (const auto& l : lignes) maitres.push_back(l.Maitre);
}

// Collects the supervisors through the pupils of each class. The caller's positions in the class
// and pupil tables are restored at the end, and a missing table gives an empty result.
std::vector<uint32_t> MaitresDeStageDesClasses(const std::vector<uint32_t>& classes) {
    std::vector<uint32_t> maitres;
    if (!T_ListeMaitresDeStage() || !UniteClasses().Table() || !UniteEleves().Table()) return maitres;
    const double debut = PremiereDateAnneeRelations();
    TPositionSauvee gc(UniteClasses().Table());
    TPositionSauvee ge(UniteEleves().Table());
    for (uint32_t c : classes) {
        // Skips the 0 that stands for no class, and any class whose record cannot be reached.
        if (!c || !StockageAllerAuRecord(UniteClasses().Table(), c)) continue;
        std::vector<uint32_t> eleves;
        ClasseParcourirEleves(
            [](void* d) {
                // What is collected is the supervisor number held by each pupil, not the pupil;
                // zeros and repeats are dropped below.
                static_cast<std::vector<uint32_t>*>(d)->push_back(EleveCourant().MaitreStage);
                return false;
            },
            &eleves, false, debut, debut + 364);
        for (uint32_t m : eleves)
            if (m && std::find(maitres.begin(), maitres.end(), m) == maitres.end()) maitres.push_back(m);
    }
    return maitres;
}

std::vector<uint32_t> MaitresDeStageSansStagiaire() {
    std::vector<uint32_t> tous, sans;
    if (!T_ListeMaitresDeStage()) return sans;
    TPositionSauvee garde(T_ListeMaitresDeStage());
    // The numbers are collected first and tested afterwards, so the test on linked pupils cannot
    // disturb the walk by moving the current record.
    ParcourirNumeros(T_ListeMaitresDeStage(), [&] {
        tous.push_back(StockageNumeroRecordCourant(T_ListeMaitresDeStage()));
        return false;
    });
    for (uint32_t m : tous)
        if (!MaitreDeStageAElevesDe(m)) sans.push_back(m);
    return sans;
}
void ReconstruireListeMaitresDeStage() {
    if (liste) liste->Reconstruire();
}
void SelectionnerTousMaitresDeStage() {
    if (liste) liste->SelectionnerTous();
}
void AdapterListeMaitresDeStage() {
    // The list is laid out only while its own view is the current one.
    if (liste && VueRessourceCourante == kVueRessourceMaitresStage) liste->Disposer();
}

// Applies the widths, visibility, editing rights and order kept in the column catalogue. It needs
// both the list and the catalogue, and leaves columns unknown to either as they are.
void AppliquerCatalogueColonnesMaitresDeStage() {
    if (!liste || !CatalogueColonnesListes) return;
    auto* l = liste->ListeMaitreDeStage;
    ColonnesListesSauverPosition();
    std::vector<std::pair<uint32_t, std::string>> rangs;
    // Starts at 1, because genre 0 is not a column of the list.
    for (int g = 1; g < 17; ++g) {
        if (!ChercherColonneListe(kGenreListe, kColonnesListeMaitresDeStage[g])) continue;
        // A copy, because the next lookup moves the catalogue's current line.
        const LigneColonneListe c = LigneCouranteColonnes();
        const int numero = l->LireNumeroColonne(kColonnesListeMaitresDeStage[g]);
        if (numero <= 0) continue;
        l->EcrireLargeurColonne(numero, c.Largeurs[ClasseLargeurListeMaitresDeStage() - 1]);
        l->DefinirColonneNommeeAffichable(kColonnesListeMaitresDeStage[g], c.Drapeaux & kColonneDisponible);
        // A column is shown if it is both available and marked as displayed; one that is marked
        // but not available stays hidden.
        l->AfficherColonne(numero, (c.Drapeaux & kColonneDisponible) && (c.Drapeaux & kColonneAffichee));
        l->DefinirColonneNommeeEditable(kColonnesListeMaitresDeStage[g], c.Drapeaux & kColonneEditable);
        rangs.emplace_back(c.Ordre, kColonnesListeMaitresDeStage[g]);
    }
    ColonnesListesRestaurerPosition();
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Moves are made after the loop, in rising order, so that each column lands behind those
    // already placed. Orders 30, 10 and 20 end at positions 3, 1 and 2.
    for (size_t i = 0; i < rangs.size(); ++i) l->DeplacerColonneNommee(rangs[i].second, int(i) + 1);
}

// ---- L'écran de données et la page des élèves ------------------------------------------------------

namespace {

// Sub-pages 1 to 3 of the data screen; 0 stands for no page shown.
TTableVues<4> pages(PorteeVues::Inscrites);

// Le panneau des pages et celui des boutons passent dans l'hôte ; l'hôte retrouve sa largeur libre au départ.
TEcranAncre<TFicheAffichageDonneeMaitreDeStage> ecranDonneeMaitreDeStage = [] {
    using F = TFicheAffichageDonneeMaitreDeStage;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelDonneeMaitreDeStage, &F::PanelBoutonsDonneeMaitreDeStage};
    e.MontrerAuRetour = e.VisibiliteQt = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        f.PanelDonneeMaitreDeStage->hide();
        f.PanelBoutonsDonneeMaitreDeStage->hide();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Returns to the page shown last, or opens page 2, the pupils, the first time.
        ChoisirPageDonneeMaitreDeStage(pages.Courante() != 0 ? pages.Courante() : 2, 0);
        f.PanelDonneeMaitreDeStage->show();
        // Follows the choice of page, since the width of the host depends on which page is
        // current.
        AdapterDonneeMaitreDeStage();
    };
    e.SurDetacher = [](F& f) {
        for (TVyxPanel* p : {f.PanelDonneeMaitreDeStage, f.PanelBoutonsDonneeMaitreDeStage}) p->hide();
        pages.FermerTout();
        if (QWidget* hote = ecranDonneeMaitreDeStage.Hote()) {
            // Page 2 had fixed the width of the host; both limits are lifted so that another
            // screen can use it freely.
            hote->setMinimumWidth(0);
            hote->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    };
    return e;
}();

// La page des élèves des maîtres (ou des responsables) choisis.
TEcranAncre<TFicheAffichageListeDesEleves> ecranListeDesEleves = [] {
    using F = TFicheAffichageListeDesEleves;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelListeDesEleves};
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelListeDesEleves->hide(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Filled before being shown, so the lines of an earlier selection do not appear.
        RafraichirListeDesEleves(true);
        f.PanelListeDesEleves->show();
        AdapterListeDesEleves();
    };
    e.SurDetacher = [](F& f) { f.PanelListeDesEleves->hide(); };
    e.SurRendre = [](F& f) { f.Lignes.clear(); };
    return e;
}();

// La sous-page 1, la liste des maîtres elle-même : elle pose la vue de ressources des maîtres.
TEcranAncre<TFicheAffichageListeMaitreDeStage> ecranListeMaitresDeStageDonnee = [] {
    using F = TFicheAffichageListeMaitreDeStage;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelListeMaitreDeStage};
    e.Masquer = e.VisibiliteQt = true;
    e.SurPoser = [](F&, QWidget* hote, int32_t) { SelectionnerVueRessource(kVueRessourceMaitresStage, hote, 0); };
    e.SurRendre = [](F&) { DeselectionnerVueRessource(); };
    return e;
}();

void AjouterEleveCourant(std::vector<TFicheAffichageListeDesEleves::LigneEleve>& lignes) {
    const uint32_t e = StockageNumeroRecordCourant(UniteEleves().Table());
    // A pupil can be reached through several selected people, for instance two guardians; the
    // record number keeps a single line.
    for (const auto& l : lignes)
        if (l.Eleve == e) return;
    TFicheAffichageListeDesEleves::LigneEleve l;
    l.Eleve = e;
    const Eleve& el = EleveCourant();
    l.Nom = el.Nom.Texte().substr(0, 25);
    LirePrenomNormaliseEleveCourant(l.Prenom);
    l.Prenom = l.Prenom.substr(0, 25);
    l.Naissance = el.DateNaissance;
    l.NumeroNational = el.NumeroNational.Texte();
    l.Redoublant = el.AnneeCourante.Redoublant != 0;
    // The same 364-day span from the start of the year as in MaitresDeStageDesClasses, so the
    // class shown belongs to the year of the filter.
    const double debut = PremiereDateAnneeRelations();
    // A pupil with no class in that span keeps an empty class name.
    if (const auto c = LireEnregistrement<Classe>(LireClasseEleveEntreDates(e, debut, debut + 364))) l.Classe = c->Nom.Texte();
    lignes.push_back(std::move(l));
}

} // namespace

TFicheAffichageListeDesEleves::TFicheAffichageListeDesEleves(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeDesEleves");
    PanelListeDesEleves = vcl::Child<TVyxPanel>(this, "PanelListeDesEleves");
    PanelListeDesEleves->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreListeEleves = vcl::Child<TVyxPanel>(PanelListeDesEleves, "PanelTitreListeEleves").Color(vcl::clWhite);
    PanelTitreListeEleves->Font().SetStyle(vcl::fsBold);
    PanelTitreListeEleves->SetCaption(TraduireCle(VueRessourceCourante == kVueRessourceResponsables
                                                      ? "EcnAffListeRespEleveElevesDuResponsable"
                                                      : "EcnAffListeDesElevesTitreStagiaire"));
    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelListeDesEleves, "ListeEleves");
    // With no fixed row, the grid row is directly the index in Lignes, unlike in the supervisors
    // list, where an offset applies.
    ListeEleves->Liste->SetFixedRows(0);
    ListeEleves->Liste->SetFixedCols(0);
    // Five lines of text at 19 pixels each make the 95 pixels of a pupil; the drawing below uses
    // the same step.
    ListeEleves->Liste->SetDefaultRowHeight(95);
    ListeEleves->Liste->SetVyxOptions(AvecModification);
    ListeEleves->AjouterColonne(
        "1", 188, nullptr, nullptr,
        [this](TVyxCustomList* li, int, int row, TRect& r, TListVyxDrawState) {
            auto& c = li->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.Font.SetColor(vcl::clBlack);
            c.FillRect(r);
            // The grid may paint a row that has no pupil behind it; the cell is then left blank.
            if (row < 0 || size_t(row) >= Lignes.size()) return;
            const LigneEleve& e = Lignes[size_t(row)];
            const std::string lignes[5] = {e.Nom + " " + e.Prenom, "N\xE9 le : " + (e.Naissance > 0 ? DateEnTexteCourt(e.Naissance) : ""),
                                           "Classe : " + e.Classe, "N\xB0 : " + e.NumeroNational,
                                           e.Redoublant ? "Redoublant" : ""};
            for (int i = 0; i < 5; ++i) {
                // Line i starts 19 * i below the top of the cell: 0, 19, 38, 57 and 76.
                TRect l = vcl::Rect(r.Left, r.Top + 19 * i, r.Right, r.Top + 19 * (i + 1));
                DessinerTexteCellule(c, l, 5, 0, lignes[i], kFormatListeMaitresDeStage);
            }
        },
        // un clic sur un élève : il devient la sélection des élèves et la page Élèves de l'onglet
        // des données s'ouvre sur lui
        [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
            // The column's editor serves as a click handler: no entry is opened and the pupil's
            // data is not changed.
            continuer = false;
            if (row < 0 || size_t(row) >= Lignes.size()) return;
            ViderSelectionEleves();
            // Done before the tab switch, so that the page that opens already finds the pupil
            // selected.
            SelectionRessources[kVueRessourceEleves].Remplacer(Lignes[size_t(row)].Eleve);
            SelectionnerOnglet(kOngletDonnees, kPageEleves);
            // l'écran des données des élèves montre la fiche de l'élève ; pas encore ancré, il y
            // viendra à son ouverture
            if (DonneeEleveAncree()) ChoisirSousVueDonneeEleve(kSousVueFiches, 1);
            else SousVueDonneeEleveCourante = kSousVueFiches;
        },
        "");
    // au-dessus d'un élève, le pointeur montre qu'un clic ouvre sa fiche
    ListeEleves->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        TVyxStringList* l = ListeEleves->Liste;
        TInfosDessin infos;
        l->CalculerInfosDessin(infos);
        const int ligne = l->CalculerCelluleDuPoint(x, y, infos).Y - l->FixedRows();
        // Below the last pupil, or with an empty list, the ordinary pointer is kept.
        const bool surEleve = ligne >= 0 && size_t(ligne) < Lignes.size();
        l->SetCursor(surEleve ? crDoubleClic : vcl::crDefault);
    };
    PanelPasDeLiens = vcl::Child<TVyxPanel>(PanelListeDesEleves, "PanelPasDeLiens");
    PanelPasDeLiens->SetBevelOuter(TBevelCut::bvLowered);
    LabelPasDeLiens = vcl::Child<vcl::TLabel>(PanelPasDeLiens, "LabelPasDeLiens");
    LabelPasDeLiens->Font().SetColor(vcl::clRed);
    LabelPasDeLiens->Font().SetStyle(vcl::fsBold);
    LabelPasDeLiens->SetWordWrap(true);
    LabelPasDeLiens->SetCaption("");
    PanelPasDeLiens->hide();
}

void ActiverListeDesEleves(QWidget* hote) { ecranListeDesEleves.Afficher(hote); }
void DesactiverListeDesEleves() { ecranListeDesEleves.Retirer(); }

// Rebuilds the pupils of the selected supervisors or guardians, or just lays the page out again
// when reconstruire is false. Nothing happens while the page is not shown.
void RafraichirListeDesEleves(bool reconstruire) {
    TFicheAffichageListeDesEleves* eleves = ecranListeDesEleves.FicheAffichee();
    if (!eleves) return;
    // Starts from the normal state, list visible and message hidden; the end of the rebuild swaps
    // them if there is nobody to show.
    eleves->PanelPasDeLiens->hide();
    eleves->ListeEleves->show();
    if (reconstruire) {
        eleves->Lignes.clear();
        const bool responsables = VueRessourceCourante == kVueRessourceResponsables;
        // One page serves two views, and the current view decides which selection and which table
        // are read.
        const TSelectionRessource& s = SelectionRessources[responsables ? kVueRessourceResponsables : kVueRessourceMaitresStage];
        const auto ajouter = [](void* d) {
            AjouterEleveCourant(*static_cast<std::vector<TFicheAffichageListeDesEleves::LigneEleve>*>(d));
            return false;
        };
        TTableStockage* tr = UniteResponsables().Table();
        if (UniteEleves().Table() && (responsables ? tr != nullptr : T_ListeMaitresDeStage() != nullptr)) {
            // The walks below move the current pupil and the current supervisor or guardian; both
            // positions are restored on leaving the block.
            TPositionSauvee ge(UniteEleves().Table());
            TPositionSauvee gs(responsables ? tr : T_ListeMaitresDeStage());
            for (uint32_t element : s.OrdreSelection()) {
                if (responsables) {
                    // la sélection tient des références de responsables : leur fiche commune
                    uint32_t rang = 0;
                    const uint32_t fiche = DecoderReferenceResponsable(element, rang);
                    if (fiche == 0 || !StockageAllerAuRecord(tr, fiche)) continue;
                    ResponsablesParcourirEleves(ajouter, &eleves->Lignes);
                } else if (AllerAListeMaitresDeStage(element)) {
                    MaitreDeStageParcourirEleves(ajouter, &eleves->Lignes);
                }
            }
        }
        // l'ordre de la table : nom, prénom, date de naissance
        std::stable_sort(eleves->Lignes.begin(), eleves->Lignes.end(), [](const auto& a, const auto& b) {
            if (const int c = win::CompareIgnoreCase1252(a.Nom, b.Nom); c != 0) return c < 0;
            if (const int c = win::CompareIgnoreCase1252(a.Prenom, b.Prenom); c != 0) return c < 0;
            return a.Naissance < b.Naissance;
        });
        eleves->ListeEleves->Liste->SetRowCount(int(eleves->Lignes.size()));
        eleves->ListeEleves->Liste->update();
        // The message is for supervisors that are selected but have no pupil. With nothing
        // selected, or in the guardians view, the list stays on screen, empty.
        if (!responsables && s.Nombre() > 0 && eleves->Lignes.empty()) {
            eleves->ListeEleves->hide();
            eleves->LabelPasDeLiens->SetCaption(
                TraduireCle(s.Nombre() == 1 ? "EcnAffListeDesElevesMDSPasAffect\xE9" : "EcnAffListeDesElevesMDSPasAffect\xE9s"));
            eleves->PanelPasDeLiens->show();
        }
    }
    AdapterListeDesEleves();
}

void AdapterListeDesEleves() {
    TFicheAffichageListeDesEleves* eleves = ecranListeDesEleves.FicheAffichee();
    QWidget* hoteEleves = ecranListeDesEleves.Hote();
    if (!eleves || !hoteEleves) return;
    const bool responsables = VueRessourceCourante == kVueRessourceResponsables;
    // Fixed at 200 for guardians; for supervisors it follows the width class, for instance 144 in
    // class 3.
    const int w = responsables ? kLargeurEleves6 : kLargeursEleves7[ClasseLargeurListeMaitresDeStage() - 1];
    const int h = std::max(0, hoteEleves->height() - (responsables ? 20 : 35));
    // Tells the main layout how much of the host remains beside the pupils.
    if (DispositionFenetrePrincipale) DispositionFenetrePrincipale->LargeurRestanteListe = std::max(0, hoteEleves->width() - w);
    eleves->PanelListeDesEleves->SetBounds(0, 0, w, h);
    eleves->PanelTitreListeEleves->SetBounds(0, 0, w, 19);
    eleves->ListeEleves->SetBounds(0, 19, w, std::max(0, h - 19));
    // The name is that of the single column added in the constructor; 5 pixels are left free on
    // its right.
    if (!responsables) eleves->ListeEleves->Liste->EcrireLargeurColonneNommee("1", std::max(0, w - 5));
    eleves->PanelPasDeLiens->SetBounds(0, 19, w, 80);
    eleves->LabelPasDeLiens->SetBounds(5, 5, std::max(0, w - 10), 70);
}

TFicheAffichageListeDesEleves* FicheListeDesEleves() { return ecranListeDesEleves.FicheAffichee(); }

TFicheAffichageListeMaitreDeStage::TFicheAffichageListeMaitreDeStage(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeMaitreDeStage");
    PanelListeMaitreDeStage = vcl::Child<TVyxPanel>(this, "PanelAffichageListeMaitreDeStage");
    PanelListeMaitreDeStage->SetBevelOuter(TBevelCut::bvNone);
    PanelListeMaitreDeStage->hide();
}

void ActiverListeMaitresDeStageDonnee(QWidget* hote) { ecranListeMaitresDeStageDonnee.Afficher(hote); }

// Fermer toutes les sous-pages ne retire la vue des maîtres que si celle-ci l'avait posée.
void DesactiverListeMaitresDeStageDonnee() { ecranListeMaitresDeStageDonnee.Retirer(); }

// La sous-page n'a aucune largeur : la vue des maîtres garde toute la place de l'onglet.
void AdapterListeMaitresDeStageDonnee() {
    TFicheAffichageListeMaitreDeStage* listeDonnee = ecranListeMaitresDeStageDonnee.FicheAffichee();
    if (!listeDonnee) return;
    TVyxPanel* p = listeDonnee->PanelListeMaitreDeStage;
    if (QWidget* h = p->parentWidget()) p->SetBounds(h->width(), 30, 0, std::max(0, h->height() - 30));
}

void InitialiserPagesDonneeMaitreDeStage() {
    // Emptied first, so the pages can be registered again. It runs as a view initialisation of the
    // shell and from ChoisirPageDonneeMaitreDeStage when page 2 has no activation function yet.
    pages.Vider();
    const uint32_t couleur = RegistreCoquille().CouleurOnglet(kOngletDonnees);
    TVueCoquille p1;
    p1.Couleur = couleur;
    p1.Activer = [](QWidget* h, int32_t) { ActiverListeMaitresDeStageDonnee(h); };
    p1.Desactiver = DesactiverListeMaitresDeStageDonnee;
    p1.Redimensionner = AdapterListeMaitresDeStageDonnee;
    pages.Inscrire(1, p1);
    TVueCoquille p2;
    p2.Couleur = couleur;
    p2.Activer = [](QWidget* h, int32_t) { ActiverListeDesEleves(h); };
    p2.Desactiver = DesactiverListeDesEleves;
    p2.Actualiser = [](int32_t a) { RafraichirListeDesEleves(a != 0); };
    p2.Redimensionner = AdapterListeDesEleves;
    pages.Inscrire(2, p2);
    TVueCoquille p3;
    p3.Couleur = couleur;
    pages.Inscrire(3, p3);
}

// Les sous-pages se posent à droite de l'hôte, à leur largeur ; la liste des maîtres (sous-page 1) a
// une largeur nulle.
int LargeurPageDonnee(int page) { return page == 2 ? kLargeursEleves7[ClasseLargeurListeMaitresDeStage() - 1] : 0; }

// Presses the button of the given page and releases the others; 0 releases all three.
void PresserBoutonPage(int page) {
    TFicheAffichageDonneeMaitreDeStage* donnee = ecranDonneeMaitreDeStage.FicheCourante();
    if (!donnee) return;
    for (int p = 1; p <= 3; ++p)
        if (TVyxSpeedButton* b = donnee->Bouton(p)) b->SetDown(p == page);
}

TFicheAffichageDonneeMaitreDeStage::TFicheAffichageDonneeMaitreDeStage(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageDonneeMaitreDeStage");
    PanelDonneeMaitreDeStage = vcl::Child<TVyxPanel>(this, "PanelDonneeMaitreDeStage");
    PanelDonneeMaitreDeStage->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsDonneeMaitreDeStage = vcl::Child<TVyxPanel>(this, "PanelBoutonsDonneeMaitreDeStage");
    PanelBoutonsDonneeMaitreDeStage->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsDonneeMaitreDeStage->SetBounds(0, 0, 86, 25);
    int x = 4;
    auto bouton = [this, &x](const char* nom, int page, const char* image, const char* hint) {
        auto* b = new TVyxSpeedButton(PanelBoutonsDonneeMaitreDeStage);
        b->setObjectName(nom);
        // BtnAfficherClick reads the page number back from Tag.
        b->Tag = page;
        b->SetHint(TraduireCle(hint));
        b->GroupIndex = 1;
        b->Flat = true;
        b->SetGlyph(PictogrammeVue(image));
        b->SetGlyphTransparentColor(vcl::clFuchsia);
        b->SetBounds(x, 0, 25, 25);
        // Buttons of 25 pixels with a gap of 2 start at 4, 31 and 58; the last ends at 83, within
        // the 86 pixels of the panel.
        x += 27;
        return b;
    };
    // les boutons restent cachés et aucun n'appelle BtnAfficherClick : l'écran ne montre qu'une page
    BtnAfficherListeMaitreDeStage =
        bouton("BtnAfficherListeMaitreDeStage", 1, "AFFELEVES", "EcnAffDonneeResponsableHintListeMaitreDeStage");
    BtnAfficherListeMDSEleve = bouton("BtnAfficherListeMDSEleve", 2, "AFFLISTE", "EcnAffDonneeResponsableHintListeRespEleve");
    BtnAfficherListeMDSStatistique =
        bouton("BtnAfficherListeMDSStatistique", 3, "AFFSTATISTIQUES", "EcnAffDonneeResponsableHintListeRespStatistique");
    PanelDonneeMaitreDeStage->hide();
    PanelBoutonsDonneeMaitreDeStage->hide();
}

TVyxSpeedButton* TFicheAffichageDonneeMaitreDeStage::Bouton(int page) const {
    switch (page) {
    case 1: return BtnAfficherListeMaitreDeStage;
    case 2: return BtnAfficherListeMDSEleve;
    case 3: return BtnAfficherListeMDSStatistique;
    default: return nullptr;
    }
}

void TFicheAffichageDonneeMaitreDeStage::BtnAfficherClick(TVyxSpeedButton* bouton) {
    const int page = bouton ? int(bouton->Tag) : 0;
    if (page < 1 || page > 3) return;
    // une saisie qu'il a fallu clore : la page montrée garde son bouton enfoncé
    if (TerminerSaisieEnCoursPourClic()) {
        PresserBoutonPage(pages.Courante());
        return;
    }
    ChoisirPageDonneeMaitreDeStage(page, pages.Page(page).Argument);
    AdapterTailleEcran(true);
}

// Page 0 hides the current page and releases the buttons, even when the screen is not shown. Pages
// 1 to 3 need the screen to be shown, and any other number is ignored.
void ChoisirPageDonneeMaitreDeStage(int page, int32_t argument) {
    if (page == 0) {
        pages.Masquer();
        PresserBoutonPage(0);
        return;
    }
    TFicheAffichageDonneeMaitreDeStage* donnee = ecranDonneeMaitreDeStage.FicheAffichee();
    if (!donnee || page < 1 || page > 3) return;
    // An absent activation function on page 2 is taken as the sign that the pages are not
    // registered yet.
    if (!pages.Page(2).Activer) InitialiserPagesDonneeMaitreDeStage();
    // Stored before the page is shown, so it is already in the table when Afficher runs.
    pages.DefinirArgument(page, argument);
    PresserBoutonPage(page);
    pages.Afficher(page, donnee->PanelDonneeMaitreDeStage);
}

int PageDonneeMaitreDeStageCourante() { return pages.Courante(); }
TFicheAffichageDonneeMaitreDeStage* FicheDonneeMaitreDeStage() { return ecranDonneeMaitreDeStage.FicheAffichee(); }

void ActiverDonneeMaitreDeStage(QWidget* hote) { ecranDonneeMaitreDeStage.Afficher(hote); }
void DesactiverDonneeMaitreDeStage() { ecranDonneeMaitreDeStage.Retirer(); }

void RafraichirDonneeMaitreDeStage(bool reconstruire) {
    if (ecranDonneeMaitreDeStage.Affichee()) RafraichirListeDesEleves(reconstruire);
}

// Sets the width of the host from the current page, then places the buttons and the page in it.
// The order matters, because each step reads the size left by the one before.
void AdapterDonneeMaitreDeStage() {
    TFicheAffichageDonneeMaitreDeStage* donnee = ecranDonneeMaitreDeStage.FicheAffichee();
    QWidget* hoteDonnee = ecranDonneeMaitreDeStage.Hote();
    if (!donnee || !hoteDonnee) return;
    const int page = pages.Courante();
    // la page des élèves donne sa largeur à l'hôte ; la liste des maîtres garde le reste de l'onglet
    if (page == 2) hoteDonnee->setFixedWidth(LargeurPageDonnee(page) + 5);
    else {
        hoteDonnee->setMinimumWidth(0);
        hoteDonnee->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Read after the width has been changed, so that the placing below uses the new value.
    const int W = hoteDonnee->width(), H = hoteDonnee->height();
    TVyxPanel* boutons = donnee->PanelBoutonsDonneeMaitreDeStage;
    boutons->SetBounds(std::max(0, W - boutons->width() - 5), 0, boutons->width(), 25);
    if (page == 3) donnee->PanelDonneeMaitreDeStage->SetBounds(0, 0, std::max(0, W - 5), H);
    else {
        const int largeur = LargeurPageDonnee(page);
        // The page is set against the right edge, under the 30 pixels kept for the buttons: in a
        // host of 149 a page of 144 starts at x = 5.
        donnee->PanelDonneeMaitreDeStage->SetBounds(W - largeur, 30, largeur, std::max(0, H - 30));
    }
    // la page se dispose une fois son panneau placé, pour en prendre la taille nouvelle
    pages.RedimensionnerCourante();
    // The host may have just changed width, which changes the room left to the supervisors list.
    AdapterListeMaitresDeStage();
}

void InitialiserListeMaitresDeStage() {
    InscrireLecteurEtatEcrans("maitres-de-stage", [](EtatEcransImpression& e) {
        e.MaitreDeStageAffiche = FicheDonneeMaitreDeStage() != nullptr;
    });
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) {
        // Created at the first activation and kept for later ones; leaving the view only empties
        // it.
        if (!liste) liste = new TFicheListeMaitreDeStage;
        liste->Activer(hote);
    };
    v.Desactiver = [] {
        if (liste) liste->Desactiver();
    };
    v.Actualiser = [](int32_t) {
        if (liste) liste->Reconstruire();
    };
    v.Redimensionner = [] {
        if (liste) liste->Disposer();
    };
    v.MemoriserSelection = [](LongSet& s) {
        if (liste) liste->Memoriser(s);
    };
    v.RestaurerSelection = [](const LongSet& s) {
        if (liste) liste->Retablir(s);
    };
    RegistreCoquille().AjouterVueRessource(kVueRessourceMaitresStage, v);
    // Also protects the action on the next line, which uses liste without testing it.
    const auto vue = [] { return liste && liste->Active && VueRessourceCourante == kVueRessourceMaitresStage; };
    RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {"ListeMaitresDeStage", vue, [](int32_t) { liste->SelectionnerTous(); }});
    RegistreCoquille().AjouterInitialisationVues(InitialiserPagesDonneeMaitreDeStage);
    TVueCoquille p;
    p.Activer = [](QWidget* h, int32_t) { ActiverDonneeMaitreDeStage(h); };
    p.Desactiver = DesactiverDonneeMaitreDeStage;
    p.Actualiser = [](int32_t a) { RafraichirDonneeMaitreDeStage(a != 0); };
    p.Redimensionner = AdapterDonneeMaitreDeStage;
    InscrireEcranDonnees(kPageMaitresDeStage, p);
}

void FinaliserListeMaitresDeStage() {
    DesinscrireLecteurEtatEcrans("maitres-de-stage");
    // Screens are detached before being finalised, because their detaching callbacks still use the
    // forms and the table of pages; pages is emptied after that.
    ecranDonneeMaitreDeStage.Retirer();
    ecranListeDesEleves.Retirer();
    ecranListeDesEleves.Finaliser();
    ecranDonneeMaitreDeStage.Finaliser();
    ecranListeMaitresDeStageDonnee.Abandonner();
    pages.Vider();
    delete liste;
    // The free functions test this pointer, so after finalisation they find no list.
    liste = nullptr;
}

} // namespace tvl
