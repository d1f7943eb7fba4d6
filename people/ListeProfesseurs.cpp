/*
 * Shows the teachers in a sortable, editable list that the shell places in the host of the current
 * view. One form is created on first activation and reused; its two panels move into the host and
 * back. ReconstruireListeProfesseurs reads the extracted teachers into lignesListeProfesseurs,
 * sorts them, restores the selection and publishes it in SelectionRessources. Drawing, sorting and
 * editing all work by moving the teacher table to the record of a row and reading the current
 * teacher. An accepted edit rebuilds the list, so rows and sort keys follow the data.
 * InscrireListeProfesseurs connects all this to the shell.
 */
#include "people/ListeProfesseurs.h"
#include "people/DispositionListeProfesseurs.h"

#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <array>

#include "basefile/FamillesTables.h"
#include "controls/EtatFenetre.h"
#include "controls/IdentiteLignes.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/ColonnesListesDonnees.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/MenuFamilles.h"
#include "people/EditeursProfesseurs.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// The rank in this array is the column number (Genre) used for texts, sort keys, widths and
// editors, so the order cannot change alone. Each name must start with the seven letters ColProf,
// which CleTitre skips: ColProfVille gives the key EcnProfesseurTitreVille.
const char* const kNomsColonnesProfesseurs[26] = {
    "ColProfBidon",        "ColProfCiv",          "ColProfNom",           "ColProfPrenom",
    "ColProfClassePrincipale", "ColProfFamille",  "ColProfAutorisation",  "ColProfEMail",
    "ColProfLoginInternet", "ColProfMotDePasseInternet", "ColProfMotDePasseDravo", "ColProfLoginENT",
    "ColProfAdresse1",     "ColProfAdresse2",     "ColProfAdresse3",      "ColProfAdresse4",
    "ColProfVille",        "ColProfCodePostal",   "ColProfNumTelFixe",    "ColProfNumTelPort",
    "ColProfNUMEN",        "ColProfDestEmail",    "ColProfCorrespParentsDEleve", "ColProfSMSAutorise",
    "ColProfConsultationCDT", "ColProfDiscipline",
};

// Kept outside the form, so the sort column survives a deactivation; FinaliserListeProfesseurs
// puts the name back.
std::string ColonneTriProfesseurs = "ColProfNom";

namespace {

using vcl::TRect;

constexpr uint32_t kFormatListeProfesseurs = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr vcl::TColor kGrisDravo = 0x00E1E1E1;
constexpr uint8_t kColonneAffichableEtAffichee = 3;
constexpr uint32_t kIndexNomProfesseurs = 2;
// la bordure de la fenêtre de la liste
constexpr int kBordureFenetre = 1;
constexpr int kOngletServicesProfesseurs = 2, kOngletNotesProfesseurs = 3, kOngletResultatsProfesseurs = 5, kOngletAbsencesProfesseurs = 6;

// The single form, null before the first activation and after its destruction. Most functions here
// begin by testing it.
TFicheListeProfesseurs* ficheListeProfesseurs = nullptr;
// True from ActiverListeProfesseurs to DesactiverListeProfesseurs. Rebuilding and layout do
// nothing outside that time, even though the form still exists.
bool active = false;
// True once the rows have been built for the current activation. Until then the selection is read
// from the shared selection, not from the grid.
bool tableExiste = false;
// The rows in display order. Entry 0 is list row 1, and the grid adds its fixed rows on top of
// that.
std::vector<LigneTriProfesseur> lignesListeProfesseurs;

TVyxSortedStringList* L_ListeProfesseurs() { return ficheListeProfesseurs ? ficheListeProfesseurs->ListeProfesseurs : nullptr; }
TTableStockage* T_ListeProfesseurs() { return UniteProfesseurs().Table(); }

bool AllerAListeProfesseurs(uint32_t professeur) { return T_ListeProfesseurs() && StockageAllerAuRecord(T_ListeProfesseurs(), professeur); }

// La ligne affichée r (à partir de 1 sous les lignes fixes).
bool AllerALigneListeProfesseurs(int r) {
    // Row 0 and anything past the end are refused, which covers title rows and the blank row of an
    // empty list.
    if (r < 1 || size_t(r) > lignesListeProfesseurs.size()) return false;
    return AllerAListeProfesseurs(lignesListeProfesseurs[size_t(r) - 1].Professeur);
}

// The list row of a teacher, counted from 1, or -1 when the teacher is not listed. It is also the
// function RetablirSelectionProfesseurs passes to find rows again after a sort.
int LigneDuProfesseur(uint32_t professeur) {
    for (size_t i = 0; i < lignesListeProfesseurs.size(); ++i)
        if (lignesListeProfesseurs[i].Professeur == professeur) return int(i) + 1;
    return -1;
}

std::string Rogner40(const std::string& t) { return t.substr(0, 40); }
// An empty value becomes "zzzz" so that teachers without it come after the ordinary texts instead
// of before them.
std::string OuZzzz(const std::string& t) { return t.empty() ? "zzzz" : Rogner40(t); }

std::string TexteMotDePasseDravo() {
    // Decoded just to compare with the default password: a changed one appears as the mask, an
    // unchanged one as an empty cell. The password itself is not returned.
    const std::string clair = TMotDePasse::Codage.Decoder(ProfesseurCourant().MotDePasse.Texte());
    return clair != MotDePasseParDefaut() ? std::string(kMotDePasseMasque) : std::string();
}

std::string TexteAutorisation() {
    // A teacher whose profile record cannot be read gives an empty text.
    const auto profil = LireEnregistrement<AutorisationProfesseur>(ProfesseurCourant().Autorisation);
    return profil ? profil->Libelle.Texte() : std::string();
}

// Les cases : "1" cochée, "0" sinon.
bool EmailAvecDrapeau(int bit) {
    TTableStockage* t = UniteInfosProfesseurs().Table();
    if (!t) return false;
    TPositionSauvee garde(t);
    // Tests one bit of the flags of the first e-mail address. With flags equal to 2, bit 0 gives
    // false and bit 1 gives true. A teacher without a personal data record gives false.
    return ProfesseurAllerAuxInfos() && ((InfosProfesseurCourante().Emails[0].Drapeaux >> bit) & 1);
}

// Text of a column for the current teacher, so the table must already stand on the right record.
// Tick columns 21 to 24 give "1" or "0", and a number without a column gives an empty text.
std::string TexteColonneListeProfesseurs(int genre) {
    switch (genre) {
    case 1: return LireCiviliteProfesseurCourant();
    case 4: return TexteClassesPrincipalesProfesseur(StockageNumeroRecordCourant(T_ListeProfesseurs()));
    case 6: return TexteAutorisation();
    case 21: return EmailAvecDrapeau(0) ? "1" : "0";
    case 22: return EmailAvecDrapeau(1) ? "1" : "0";
    case 23: return ProfesseurAccepteSMS() ? "1" : "0";
    case 24: return ProfesseurAutorisationCDT() ? "1" : "0";
    case 25: return LireDisciplineProfesseurCourant();
    case 2: return ProfesseurCourant().Nom.Texte();
    case 3: return ProfesseurCourant().Prenom.Texte();
    case 7: return LireEmailProfesseurCourant(1);
    case 8: return LireLoginProfesseurCourant();
    case 9: return MotDePasseInternetAffiche();
    case 10: return TexteMotDePasseDravo();
    case 12: return LireAdresse1ProfesseurCourant();
    case 13: return LireAdresse2ProfesseurCourant();
    case 14: return LireAdresse3ProfesseurCourant();
    case 15: return LireAdresse4ProfesseurCourant();
    case 16: return LireVilleProfesseurCourant();
    case 17: return LireCodePostalProfesseurCourant();
    case 18: return LireTelFixeProfesseurCourant();
    case 19: return LireTelPortableProfesseurCourant();
    case 20: return LireNumenProfesseurCourant();
    case 11: return LireIdentifiantENTProfesseurCourant();
    case 5: return DialoguesEcrans.LibelleFamille();
    default: return {};
    }
}

// Common end of a refused entry: a beep, the message if there is a key for it, and the validation
// key cancelled so that it does not also move to another cell.
void RefusListeProfesseurs(const std::string& cle, TypeToucheDeValidation& touche) {
    QApplication::beep();
    if (!cle.empty()) AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
    touche = tvAucune;
}

// True when the entry was abandoned or left; the editors then do not ask to continue.
bool QuitteListeProfesseurs() { return FinSaisie & (fsAbandonnee | fsSortie); }

// Une reconstruction ne change pas la fin de la saisie en cours.
void Reconstruire_ListeProfesseurs() {
    // The editors test FinSaisie just after rebuilding, through QuitteListeProfesseurs. It is put
    // back so that they judge the user's entry and not a side effect of the rebuild.
    const TFinSaisie fin = FinSaisie;
    ReconstruireListeProfesseurs();
    FinSaisie = fin;
}

// ---- Dessin

void PreparerCellule(TVyxCustomList* liste, TListVyxDrawState etat) {
    auto& c = liste->Canvas();
    // A selected row is white on navy; the colour changes made later for particular columns skip
    // selected rows to keep this contrast.
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(0);
}

// Hors de l'onglet des données, le prénom suit le nom en petit, 5 pixels après lui.
void DessinerNomEtPrenom(vcl::TCanvas& c, TRect& r, int marge) {
    const std::string nom = ProfesseurCourant().Nom.Texte();
    DessinerTexteCellule(c, r, marge, 0, nom, kFormatListeProfesseurs);
    const int taille = c.Font.Size();
    // With a cell starting at 0, a margin of 5 and a name 60 pixels wide, the first name starts at
    // 70.
    const TRect reste{r.Left + marge + c.TextWidth(nom) + 5, r.Top, r.Right, r.Bottom};
    // A name that fills the cell leaves no room, and the first name is then not drawn.
    if (reste.Left >= reste.Right) return;
    c.Font.SetSize(7);
    DessinerTexteCellule(c, reste, 0, 0, " " + ProfesseurCourant().Prenom.Texte(), kFormatListeProfesseurs);
    // The canvas keeps its font between cells, so the small size has to be undone here.
    c.Font.SetSize(taille);
}

// Builds the drawing function of one column. It moves the teacher table to the row's record, sets
// the colours, then draws a tick box, the name with the first name, or the plain text.
TDessinColonne CelluleListeProfesseurs(int genre, int marge) {
    return [genre, marge](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        // Painting can happen at any moment; the guard keeps it from changing the current teacher.
        TPositionSauvee garde(T_ListeProfesseurs());
        PreparerCellule(liste, etat);
        // With two fixed rows, grid row 2 gives list row 1 and so entry 0. A row without a teacher
        // is just filled with the background.
        if (!AllerALigneListeProfesseurs(row - liste->FixedRows() + 1)) {
            liste->Canvas().FillRect(r);
            return;
        }
        // Teachers marked as historical have their name in blue, unless the row is selected, where
        // blue on navy would be hard to read.
        if (genre == 2 && !(etat & gdSelected) && ProfesseurCourant().Historique) liste->Canvas().Font.SetColor(vcl::clBlue);
        if (genre == 10 && !(etat & gdSelected)) liste->Canvas().Brush.Color = kGrisDravo;
        if (genre >= 21 && genre <= 24) {
            // sans adresse ou sans portable, la case est grise
            const bool support = genre == 21 || genre == 22 ? !LireEmailProfesseurCourant(1).empty()
                                 : genre == 23           ? !LireTelPortableProfesseurCourant().empty()
                                                         : true;
            if (!support && !(etat & gdSelected)) liste->Canvas().Brush.Color = kGrisDravo;
            liste->Canvas().FillRect(r);
            // A ticked box is a centred multiplication sign, byte D7 in Windows-1252; an unticked
            // one stays as the filled background.
            if (TexteColonneListeProfesseurs(genre) == "1")
                DessinerTexteCellule(liste->Canvas(), r, 0, 0, "\xD7", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
            return;
        }
        if (genre == 2 && OngletCourant != kOngletDonnees) {
            DessinerNomEtPrenom(liste->Canvas(), r, marge);
            return;
        }
        DessinerTexteCellule(liste->Canvas(), r, marge, 0, TexteColonneListeProfesseurs(genre), kFormatListeProfesseurs);
    };
}

// Le titre long du catalogue quand il tient sur l'unique ligne de titre, dans la cellule moins 8
// pixels, sinon le court ; sans catalogue, le texte de la clé.
TDessinColonne Titre_ListeProfesseurs(const std::string& nom, const std::string& cle) {
    return [nom, cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        // Both titles start from the translated key. The catalogue can replace the short one, and
        // a missing long title falls back on the short one.
        std::string court = TraduireCle(cle), longue = court;
        if (std::string cc, cl; DialoguesEcrans.TitresColonne(kGenreColonnesProfesseurs, nom, cc, cl)) {
            if (!cc.empty()) court = cc;
            longue = cl.empty() ? court : cl;
        }
        // A cell 90 pixels wide offers 82: a long title of 80 is drawn, one of 100 gives way to
        // the short title.
        DessinerTexteCellule(c, r, 2, 1, r.Width() - 8 >= c.TextWidth(longue) ? longue : court, kFormatListeProfesseurs);
    };
}

// Draws the name cell of the creation row: an invitation to create while idle, and during a
// creation the name already typed, kept in ImageProfesseurEnSaisie while the other cells are
// filled.
TDessinColonne CreationNom() {
    return [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        const bool enCours = liste->EtatSaisie & esCreation;
        c.Brush.Color = enCours ? vcl::clWhite : liste->CreateColor();
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(TaillePoliceCreation());
        DessinerTexteCellule(c, r, 5, 0, enCours ? ImageProfesseurEnSaisie.Nom : TraduireCle("TvlConstNouveau"), kFormatListeProfesseurs);
    };
}

// ---- Éditions

// Le professeur de la cellule éditée devient le courant.
bool AllerALaCelluleListeProfesseurs(TVyxCustomList* liste, int row) { return AllerALigneListeProfesseurs(row - liste->FixedRows() + 1); }

// Edits the name, of at most 30 characters. For an existing teacher it is validated and saved at
// once; on the creation row it is just kept in ImageProfesseurEnSaisie, and the first-name step
// makes the validation.
void EditerNomListeProfesseurs(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    // Each creation starts from an empty image, so nothing remains of a previous one that was
    // given up.
    if (creation) ImageProfesseurEnSaisie = {};
    else if (!AllerALaCelluleListeProfesseurs(liste, row)) {
        continuer = false;
        return;
    }
    std::string texte = creation ? std::string() : ProfesseurCourant().Nom.Texte();
    if (SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 30, !creation, true, nullptr, touche, texte)) {
        ImageProfesseurEnSaisie.Nom = texte.substr(0, 30);
        if (!creation) {
            std::string refus;
            if (!ValiderNomProfesseur(texte, refus)) {
                RefusListeProfesseurs(refus, touche);
                // Reopens the cell after a refusal so that the name can be corrected.
                continuer = true;
                return;
            }
            Reconstruire_ListeProfesseurs();
        }
    }
    // On the creation row the entry goes on to the next cell unless the user left it; for an
    // existing teacher it ends here.
    continuer = creation && !QuitteListeProfesseurs();
}

// Edits the first name, of at most 16 characters. On the creation row its validation, called with
// creation true, also settles the name typed before, which is why a refusal here may concern the
// name.
void EditerPrenom(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    if (!creation && !AllerALaCelluleListeProfesseurs(liste, row)) {
        continuer = false;
        return;
    }
    std::string texte = creation ? std::string() : ProfesseurCourant().Prenom.Texte();
    // Copied before the validation so that, after a refusal as a duplicate, the typed name can be
    // put back in the image and the user changes just the first name.
    const std::string nomEnSaisie = ImageProfesseurEnSaisie.Nom;
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 16, !creation, false, nullptr, touche, texte)) {
        continuer = false;
        return;
    }
    std::string refus;
    if (!ValiderPrenomProfesseur(texte, creation, refus)) {
        RefusListeProfesseurs(refus, touche);
        // un nom vide ne crée rien : la création s'arrête ; un doublon rouvre le prénom
        if (creation && refus == "EcnProfesseurDejaDansListe") ImageProfesseurEnSaisie.Nom = nomEnSaisie;
        // Any refusal other than the empty name keeps the entry open.
        continuer = refus != "TvlConstNomVide";
        return;
    }
    // Comes after the validation, so that the new or renamed teacher takes its sorted place.
    Reconstruire_ListeProfesseurs();
    continuer = creation && !QuitteListeProfesseurs();
}

// Les champs des données personnelles : jamais sur la ligne de création.
using LecteurListeProfesseurs = std::string (*)();
using EcrivainListeProfesseurs = bool (*)(const std::string&);
// Builds the editor of a personal data field from a reader and a writer that both act on the
// current teacher. With rouvrirSurRefus the cell reopens after a refused value; of the declared
// columns, the e-mail alone asks for that.
TEditionColonne EditerDetailListeProfesseurs(LecteurListeProfesseurs lire, EcrivainListeProfesseurs ecrire, int longueur, bool rouvrirSurRefus) {
    return [=](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
        continuer = false;
        if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
        std::string texte = lire();
        if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, true, false, TesterToucheNavigation,
                                    touche, texte))
            return;
        // The table is placed on the row again because it may have moved during the entry; the
        // writer would otherwise modify another teacher.
        if (!AllerALaCelluleListeProfesseurs(liste, row) || !ecrire(texte)) {
            QApplication::beep();
            continuer = rouvrirSurRefus;
            touche = tvAucune;
            return;
        }
        Reconstruire_ListeProfesseurs();
        // Enter ends the entry. Another validation key lets it go on to a further cell, unless the
        // user has left the list.
        continuer = touche != tvRetour && !QuitteListeProfesseurs();
    };
}

// LireEmail and EcrireEmail fix the address number at 1, to fit the signatures that the common
// field editor expects.
std::string LireEmail() { return LireEmailProfesseurCourant(1); }
bool EcrireEmail(const std::string& t) { return ModifierEmailProfesseur(t, 1); }

// Edits the login of an existing teacher, 32 characters at most. A refusal does not reopen the
// cell, since continuer stays false throughout.
void EditerLoginListeProfesseurs(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
    std::string texte = LireLoginProfesseurCourant();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 32, true, false, nullptr, touche, texte)) return;
    std::string refus;
    // When the row can no longer be reached, refus is still empty: RefusListeProfesseurs then
    // beeps without showing a message.
    if (!AllerALaCelluleListeProfesseurs(liste, row) || !ValiderLoginProfesseur(texte, refus)) RefusListeProfesseurs(refus, touche);
    else Reconstruire_ListeProfesseurs();
}

void EditerMotDePasseListeProfesseurs(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
    // The text to edit comes from its own function and not from the one that fills the cell, so
    // what is edited may differ from what the column displays.
    std::string texte = MotDePasseInternetAEditer();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 12, true, false, nullptr, touche, texte)) return;
    std::string refus;
    if (!AllerALaCelluleListeProfesseurs(liste, row) || !ValiderMotDePasseInternetProfesseur(texte, refus)) RefusListeProfesseurs(refus, touche);
    else Reconstruire_ListeProfesseurs();
}

// Une case basculée d'un clic, sans saisie ; la ligne de création s'y arrête.
TEditionColonne BasculerListeProfesseurs(bool (*basculer)()) {
    return [basculer](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
        // The list is rebuilt just when the toggle reports a change.
        if (basculer()) Reconstruire_ListeProfesseurs();
    };
}
// The numbers 0 and 1 here match the flag bits read for columns 21 and 22.
bool BasculerDestinataire() { return BasculerDestinataireEmailProfesseur(0); }
bool BasculerCorrespondance() { return BasculerDestinataireEmailProfesseur(1); }

// Un choix appliqué aux professeurs sélectionnés, ancré sous la cellule ; jamais sur la ligne de
// création, où la civilité laisse passer au prénom. Validé, la saisie s'arrête comme après Entrée.
TEditionColonne ChoisirListeProfesseurs(bool (*choisir)(QWidget*), bool passerSurCreation = false) {
    return [choisir, passerSurCreation](TVyxCustomList* liste, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
        // On the creation row no choice is offered; continuer alone decides whether the entry goes
        // on to the next cell, as the civility column asks.
        continuer = (liste->EtatSaisie & esCreation) && passerSurCreation;
        if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
        // The list widget is passed so that the choice can anchor itself to it; a cancelled choice
        // changes nothing and rebuilds nothing.
        if (choisir(liste)) {
            touche = tvRetour;
            Reconstruire_ListeProfesseurs();
        }
    };
}

// Les classes dont le professeur devient professeur principal ; jamais sur la ligne de création.
void EditerClassesPrincipales(TVyxCustomList* liste, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
    // Rebuilds after an accepted choice, so that the column and a sort on it show the new classes.
    if (DialoguesEcrans.AffecterClassesPrincipales(liste)) {
        touche = tvRetour;
        Reconstruire_ListeProfesseurs();
    }
}

// Les sous-familles des professeurs sélectionnés ; jamais sur la ligne de création.
void EditerFamille(TVyxCustomList* liste, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeProfesseurs(liste, row)) return;
    if (DialoguesEcrans.ChoisirFamilles()) {
        touche = tvRetour;
        Reconstruire_ListeProfesseurs();
    }
}

// Le titre de la colonne des familles : la famille montrée pour les professeurs.
void DessinerTitreFamilleProfesseurs(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
    DessinerTitreFamille(liste, row, r, DialoguesEcrans.TitreColonneFamille(kFamilleProfesseurs));
}

// Describes one column before it is added to the list; ColonnesDeclarees produces these and
// DeclarerColonnes consumes them.
struct Colonne_ListeProfesseurs {
    // Rank in kNomsColonnesProfesseurs, from which the name, title, text and width follow.
    int Genre;
    const char* Hint;
    int Marge;
    // Null makes the column read-only.
    TEditionColonne Edition;
    bool Details; // seulement avec l'accès aux fiches des professeurs
};

// Chooses the columns for the current tab and page. Outside the data tab there are the civility
// and the name, plus the main classes for the services. On the data tab the first name is added,
// then the main classes alone on the services page, or the whole set elsewhere.
std::vector<Colonne_ListeProfesseurs> ColonnesDeclarees() {
    const bool donnees = OngletCourant == 1;
    std::vector<Colonne_ListeProfesseurs> c = {{1, "EcnProfesseurHintCivilite", 2, ChoisirListeProfesseurs(ChoisirCiviliteProfesseurs, true), false},
                              {2, "EcnProfesseurHintNom", 5, EditerNomListeProfesseurs, false}};
    // l'onglet des services montre les classes principales, en lecture
    if (OngletCourant == kOngletServicesProfesseurs) c.push_back({4, "EcnProfesseurHintClassesPrincipales", 5, nullptr, false});
    // The other tabs stop here, so their lists contain no editor beyond those of the civility and
    // the name.
    if (!donnees) return c;
    c.push_back({3, "EcnProfesseurHintPrenom", 5, EditerPrenom, false});
    // sur la page des services, les classes principales seules, en lecture
    if (PageDonneeProfesseurCourante() == kPageServicesProfesseurs) {
        // The same column as in the full set below, but without an editor.
        c.push_back({4, "EcnProfesseurHintClassesPrincipales", 5, nullptr, false});
        return c;
    }
    c.push_back({4, "EcnProfesseurHintClassesPrincipales", 5, EditerClassesPrincipales, false});
    c.push_back({5, "EcnProfesseurHintFamille", 5, EditerFamille, false});
    c.push_back({25, "EcnProfesseurHintDiscipline", 5, ChoisirListeProfesseurs(ChoisirDisciplineProfesseurs), false});
    c.push_back({6, "EcnProfesseurHintAutorisation", 5, ChoisirListeProfesseurs(ChoisirAutorisationProfesseurs), false});
    c.push_back({7, "EcnProfesseurHintEMail", 5, EditerDetailListeProfesseurs(LireEmail, EcrireEmail, 50, true), false});
    c.push_back({8, "EcnProfesseurLoginInternet", 5, EditerLoginListeProfesseurs, false});
    c.push_back({9, "EcnProfesseurHintMotDePasseInternetMono", 5, EditerMotDePasseListeProfesseurs, false});
    // No editor: the text is a mask or nothing, so there is no value to edit.
    c.push_back({10, "EcnProfesseurHintMotDePasseDravo", 5, nullptr, false});
    c.push_back({11, "EcnProfesseurLoginENT", 5, nullptr, false});
    c.push_back({12, "EcnProfesseurHintAdresse1", 5, EditerDetailListeProfesseurs(LireAdresse1ProfesseurCourant, ModifierAdresse1Professeur, 32, false), true});
    c.push_back({13, "EcnProfesseurHintAdresse2", 5, EditerDetailListeProfesseurs(LireAdresse2ProfesseurCourant, ModifierAdresse2Professeur, 32, false), true});
    c.push_back({14, "EcnProfesseurHintAdresse3", 5, EditerDetailListeProfesseurs(LireAdresse3ProfesseurCourant, ModifierAdresse3Professeur, 32, false), true});
    c.push_back({15, "EcnProfesseurHintAdresse4", 5, EditerDetailListeProfesseurs(LireAdresse4ProfesseurCourant, ModifierAdresse4Professeur, 32, false), true});
    c.push_back({16, "EcnProfesseurHintVille", 5, EditerDetailListeProfesseurs(LireVilleProfesseurCourant, ModifierVilleProfesseur, 30, false), true});
    c.push_back({17, "EcnProfesseurHintCodePostal", 5, EditerDetailListeProfesseurs(LireCodePostalProfesseurCourant, ModifierCodePostalProfesseur, 10, false), true});
    c.push_back({18, "EcnProfesseurHintNumTelFixe", 5, EditerDetailListeProfesseurs(LireTelFixeProfesseurCourant, ModifierTelFixeProfesseur, 20, false), true});
    c.push_back({19, "EcnProfesseurHintNumTelPort", 5, EditerDetailListeProfesseurs(LireTelPortableProfesseurCourant, ModifierTelPortableProfesseur, 20, false), true});
    c.push_back({20, "EcnProfesseurHintNUMEN", 5, EditerDetailListeProfesseurs(LireNumenProfesseurCourant, ModifierNumenProfesseur, 16, false), true});
    // The four tick columns have no margin because their mark is centred, and a click changes them
    // without opening an entry.
    c.push_back({21, "EcnProfesseurHintDestEmail", 0, BasculerListeProfesseurs(BasculerDestinataire), true});
    c.push_back({22, "EcnProfesseurHintCorrespondanceParentsPro", 0, BasculerListeProfesseurs(BasculerCorrespondance), true});
    c.push_back({23, "EcnProfesseurHintDestSMS", 0, BasculerListeProfesseurs(BasculerSMSProfesseur), true});
    c.push_back({24, "EcnProfesseurHintConsultationCDT", 0, BasculerListeProfesseurs(BasculerConsultationCDTProfesseur), true});
    return c;
}

// Les largeurs, rangs et états que le catalogue garde pour les colonnes déclarées.
void AppliquerCatalogue() {
    auto* l = L_ListeProfesseurs();
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also be false
    // because of a hidden parent. The list is therefore put back as it was even when its host is
    // not shown.
    const bool visible = !l->isHidden();
    l->hide();
    DialoguesEcrans.AppliquerCatalogue(kGenreColonnesProfesseurs, *l->Liste);
    l->setVisible(visible);
}

// Le choix des colonnes ne s'offre que sur la page de la liste ou des fiches de l'écran des
// données des professeurs.
bool BoutonColonnesVisible() {
    // Without the data form the page cannot be tested, so the form is checked before asking for
    // the page.
    if (!DialoguesEcrans.ChoixColonnesOffert() || OngletCourant != kOngletDonnees || !FicheDonneeProfesseur()) return false;
    const int page = PageDonneeProfesseurCourante();
    return page == kPageListeProfesseurs || page == kPageFichesProfesseurs;
}

// Les titres courts des colonnes.
std::string CleTitre(int genre) { return std::string("EcnProfesseurTitre") + (kNomsColonnesProfesseurs[genre] + 7); }

// Rebuilds the columns, the edit order, the sort, the options and the fixed rows for the current
// tab, page and rights. It has to run again when one of these changes; ActiverListeProfesseurs
// does so at each activation.
void DeclarerColonnes() {
    auto* l = L_ListeProfesseurs();
    l->SupprimerColonnes();
    const bool fiches = AdministrationEcrans.AutoriseAccesFicheProfesseur();
    for (const Colonne_ListeProfesseurs& c : ColonnesDeclarees()) {
        // Addresses, telephones, NUMEN and the tick boxes are not even declared without access to
        // the teachers' files, so they cannot be shown from the catalogue.
        if (c.Details && !fiches) continue;
        // Starting widths: 50 for the civility, 120 for names and classes, 60 for column 10, 45
        // for tick boxes, 90 for the rest. The catalogue is applied afterwards and can replace
        // them.
        const int largeur = c.Genre == 1 ? 50 : c.Genre == 2 || c.Genre == 3 || c.Genre == 4 ? 120 : c.Genre == 10 ? 60 : c.Genre >= 21 && c.Genre <= 24 ? 45 : 90;
        l->AjouterColonne(kNomsColonnesProfesseurs[c.Genre], largeur,
                          c.Genre == 5 ? TDessinColonne(DessinerTitreFamilleProfesseurs)
                                       : Titre_ListeProfesseurs(kNomsColonnesProfesseurs[c.Genre], CleTitre(c.Genre)),
                          c.Genre == 2 ? CreationNom() : nullptr,
                          CelluleListeProfesseurs(c.Genre, c.Marge), c.Edition, TraduireCle(c.Hint) + (c.Genre == 9 ? "." : ""));
    }
    // la ligne de création : le nom d'abord, la civilité ensuite
    if (const int n = l->LireNumeroColonne("ColProfNom"), c = l->LireNumeroColonne("ColProfCiv"); n > 0 && c > 0) {
        l->DefinirOrdreSaisie(n, 1);
        l->DefinirOrdreSaisie(c, 2);
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // A sort column kept from another tab may not exist here: sorting by town, then moving to a
    // tab without that column, falls back on the name.
    l->DefinirColonneTri(1, l->LireNumeroColonne(ColonneTriProfesseurs) > 0 ? ColonneTriProfesseurs : "ColProfNom");
    const bool modifiable = ListeProfesseursModifiable();
    TVyxOptions o = 0;
    if (modifiable) o = AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification;
    else o = AvecMultiSelec;
    // la page du cahier de textes suit un seul professeur
    if (OngletCourant == kOngletDonnees && FicheDonneeProfesseur() && PageDonneeProfesseurCourante() == kPageCahierTexteProfesseurs)
        o &= TVyxOptions(~AvecMultiSelec);
    auto* liste = l->Liste;
    liste->SetVyxOptions(o);
    // les bulles seulement dans l'onglet des données
    liste->ShowVyxHint = OngletCourant == kOngletDonnees;
    // l'identifiant ENT, à l'écran comme à l'impression, pour un administrateur quand l'ENT est actif
    const bool ent = AdministrationEcrans.ActiviteENT() && UtilisateurCourantEstAdministrateur();
    // The drawing genre and the one just after it receive the same state, for the screen and for
    // printing.
    for (uint8_t genre : {kGenreColonnesProfesseurs, uint8_t(kGenreColonnesProfesseurs + 1)})
        DialoguesEcrans.ModifierDrapeaux(genre, "ColProfLoginENT", ent, kColonneAffichableEtAffichee);
    // A modifiable list has two fixed rows, the title and the creation row; a read-only one has
    // the title alone.
    const int fixes = modifiable ? 2 : 1;
    // The row count is raised above the fixed rows before they are set: with 2 fixed rows a grid
    // of 1 or 2 rows goes to 3.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    // Comes last because it acts on the columns and widths declared above.
    AppliquerCatalogue();
    // sans catalogue aussi, la colonne ne se montre qu'à eux
    if (!ent && liste->LireNumeroColonne("ColProfLoginENT") > 0) {
        // Hides the column and also removes it from those that can be shown, so the user cannot
        // bring it back.
        liste->AfficherColonneNommee("ColProfLoginENT", false);
        liste->DefinirColonneNommeeAffichable("ColProfLoginENT", false);
    }
}

// Publishes the selection of the grid to the rest of the program: shared selection, colours by
// rank, title counter, then the current view. It is called on a user selection and at the end of
// each rebuild.
void ChangerSelectionListeProfesseurs() {
    if (!ficheListeProfesseurs) return;
    // The helper passes list rows counted from 1, hence r - 1 to read the teacher.
    const std::vector<uint32_t> choisis =
        ElementsSelectionnes(*L_ListeProfesseurs(), lignesListeProfesseurs.size(), [](size_t r) { return lignesListeProfesseurs[r - 1].Professeur; });
    SelectionRessources[kVueRessourceProfesseurs].Definir(choisis);
    // With nobody selected, the table is placed on the first teacher by name instead of staying on
    // one that is no longer chosen.
    if (choisis.empty() && T_ListeProfesseurs()) StockageAllerAuPremier(T_ListeProfesseurs(), kIndexNomProfesseurs);
    // les autres écrans donnent à chaque professeur la couleur de son rang dans la sélection
    SuivreSelectionProfesseursOrdonnes(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection());
    ActualiserTitreListeProfesseurs();
    ActualiserVueCourante(false, 1);
}

} // namespace

// The inverse of kNomsColonnesProfesseurs: rank of the name, or -1 when it is unknown.
int NumeroColonneProfesseur(const std::string& nom) {
    for (int i = 0; i < 26; ++i)
        if (nom == kNomsColonnesProfesseurs[i]) return i;
    return -1;
}

// True on page 0 of the results tab. It governs the extraction button, the room kept for it and
// the width of the window.
bool ExtractionProfesseursVisible() { return OngletCourant == kOngletResultatsProfesseurs && PagesOnglets[kOngletResultatsProfesseurs] == 0; }

// The single test for changing the list: it decides the creation row, deletion and the assignment
// commands. A right is needed, from the administrator's access or from the teacher files, and also
// the data tab and a user state that is not locked.
bool ListeProfesseursModifiable() {
    const bool droit = (UtilisateurCourantEstAdministrateur() && AdministrationEcrans.AccesModification()) ||
                       AdministrationEcrans.AutoriseModifFicheProfesseur();
    return droit && OngletCourant == 1 && !EtatUtilisateur.Verrouille;
}

// Sort key of the current teacher for a column. Numbers 0 and 2 give the name, and 0 also serves
// as the second key of every sort. Columns 10, 22 and 24 have no key and return an empty text,
// which TrierLignesProfesseurs turns into a sort by name.
std::string CleTriProfesseur(int genre) {
    switch (genre) {
    case 0:
    case 2: return Rogner40(ProfesseurCourant().Nom.Texte());
    // trier par mot de passe en trahirait l'ordre
    case 9: return "zzzz";
    // Three groups: teachers with bit 0 set, then those with bit 1 alone, then the others. With
    // both bits set the first group wins.
    case 21: return EmailAvecDrapeau(0) ? "a" : EmailAvecDrapeau(1) ? "b" : "z";
    // The key is "0" or "1", so in ascending order the unticked teachers come first.
    case 23: return TexteColonneListeProfesseurs(23);
    case 25: {
        const std::string t = Rogner40(TexteColonneListeProfesseurs(25));
        // A discipline made of one space counts as none and goes to the end; an empty one gets the
        // same key in TrierLignesProfesseurs.
        return t == " " ? "zzzz" : t;
    }
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20: return OuZzzz(TexteColonneListeProfesseurs(genre));
    default: return {};
    }
}

// Creates the widgets and connects the list to the functions of this file. Columns and rows are
// left to ActiverListeProfesseurs and ReconstruireListeProfesseurs, so a form just built shows
// nothing useful yet.
TFicheListeProfesseurs::TFicheListeProfesseurs(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeProfesseurs");
    PanelTitreProfesseurs = vcl::Child<TVyxPanel>(this, "PanelTitreProfesseurs");
    TitreSelectionListeProfesseurs = vcl::Child<TVyxPanel>(PanelTitreProfesseurs, "TitreSelectionListeProfesseurs")
            .Color(vcl::clHighlight);
    TitreSelectionListeProfesseurs->Font().SetStyle(vcl::fsBold);
    TitreSelectionListeProfesseurs->Font().SetColor(vcl::clWhite);
    TitreSelectionListeProfesseurs->SetCaption("0");
    SButtonEditerColonnesProfesseurs = vcl::Child<TVyxSpeedButton>(PanelTitreProfesseurs, "SButtonEditerColonnesProfesseurs");
    SButtonEditerColonnesProfesseurs->Flat = true;
    SButtonEditerColonnesProfesseurs->SetCaption("...");
    SButtonEditerColonnesProfesseurs->SetHint(TraduireCle("PplPersonnaliserColonnes"));
    SButtonEditerColonnesProfesseurs->OnClick = [this](vcl::TObject*) { SButtonEditerColonnesProfesseursClick(); };
    SButtonEditerColonnesProfesseurs->hide();
    TitreListeProfesseurs = vcl::Child<TVyxPanel>(PanelTitreProfesseurs, "TitreListeProfesseurs");
    TitreListeProfesseurs->Font().SetStyle(vcl::fsBold);
    LabelProfesseurs = vcl::Child<vcl::TLabel>(TitreListeProfesseurs, "LabelProfesseurs");
    LabelProfesseurs->Font().SetStyle(vcl::fsBold);
    LabelProfesseurs->Alignment = vcl::TAlignment::taCenter;
    LabelProfesseurs->SetAutoSize(false);
    PanelPeriode = vcl::Child<TVyxPanel>(TitreListeProfesseurs, "PanelPeriode");
    PanelPeriode->hide();
    PanelFenetreProfesseurs = vcl::Child<TVyxPanel>(this, "PanelFenetreProfesseurs");
    PanelListeProfesseurs = vcl::Child<TVyxPanel>(PanelFenetreProfesseurs, "PanelListeProfesseurs");
    ListeProfesseurs = vcl::Child<TVyxSortedStringList>(PanelListeProfesseurs, "ListeProfesseurs");
    auto* l = ListeProfesseurs->Liste;
    // A negative height is, by the VCL convention, the height of the characters without the line
    // spacing. AdaptaterPoliceListeProfesseurs later sets a size according to the window.
    l->Font().SetHeight(-13);
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetVyxOptions(0);
    // Lets the user resize and move columns; the two handlers below save the result in the
    // catalogue.
    l->SetOptions(l->Options() | goColSizing | goColMoving);
    l->ShowVyxHint = true;
    l->SetScrollBars(TScrollStyle::ssVertical);
    ListeProfesseurs->SetNombreTris(1);

    // The row is given by the coordinate, so first access and advance are the same direct move.
    ListeProfesseurs->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) { return AllerALigneListeProfesseurs(c.Y - L_ListeProfesseurs()->Liste->FixedRows() + 1); };
    ListeProfesseurs->SurAvancer = [](vcl::TObject*, TListCoord c) { return AllerALigneListeProfesseurs(c.Y - L_ListeProfesseurs()->Liste->FixedRows() + 1); };
    // les cellules lisent d'autres tables (civilités, données personnelles) : toutes gardent leur place
    ListeProfesseurs->SurSauverPointeurs = [](vcl::TObject*) { SauverPositionsTables(); };
    ListeProfesseurs->SurRestaurerPointeurs = [](vcl::TObject*) { RestaurerPositionsTables(); };
    ListeProfesseurs->SurAfficherInfos = [](vcl::TObject*) { ActualiserTitreListeProfesseurs(); };
    ListeProfesseurs->SurSelection = [](vcl::TObject*) { ChangerSelectionListeProfesseurs(); };
    ListeProfesseurs->SurSuppression = [](vcl::TObject*) { SupprimerProfesseursSelectionnes(); };
    // Identifies a row by its teacher rather than by its place, which changes at each sort; 0
    // stands for a row without a teacher.
    DefinirIdentiteLignes(*ListeProfesseurs->Liste, [](int r) -> uint64_t {
        return r >= 1 && size_t(r) <= lignesListeProfesseurs.size() ? lignesListeProfesseurs[size_t(r) - 1].Professeur : 0;
    });
    ListeProfesseurs->SurTrierColonnes = [](vcl::TObject*, TypeTrisChanges) {
        // Read before the keys are computed, since TrierLignesProfesseurs chooses the key from
        // ColonneTriProfesseurs.
        ColonneTriProfesseurs = L_ListeProfesseurs()->LireColonneTri(1);
        CalculerClesTriProfesseurs();
    };
    // Finds a teacher from typed text and returns the row in the list, not in the table. A teacher
    // found in the table but absent from the extracted rows gives -1.
    ListeProfesseurs->SurParseur = [](vcl::TObject*, const std::string& texte) {
        TPositionSauvee garde(T_ListeProfesseurs());
        if (!ProfesseursTrouverParNom(texte)) return -1;
        // la place dans l'ordre de la liste ; la grille y ajoute ses lignes fixes
        return LigneDuProfesseur(StockageNumeroRecordCourant(T_ListeProfesseurs()));
    };
    // le nom, le prénom, les classes principales, la famille ou le profil entier en bulle
    ListeProfesseurs->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState shift, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeProfesseurs, shift, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeProfesseurs->LireNomColonneAffichee(colonne);
            const int genre = NumeroColonneProfesseur(nom);
            std::string texte;
            // Moving the mouse must not change the current teacher, so the position is saved
            // before going to the row under it.
            TPositionSauvee garde(T_ListeProfesseurs());
            if (genre >= 2 && genre <= 6 && AllerALigneListeProfesseurs(ligne)) texte = TexteColonneListeProfesseurs(genre);
            ListeProfesseurs->Liste->SetHint(texte);
        });
    };
    ListeProfesseurs->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        // The text for a dragged or hovered selection is that of the first selected teacher;
        // without a selection it is empty.
        const uint32_t p = SelectionRessources[kVueRessourceProfesseurs].Premier();
        TPositionSauvee garde(T_ListeProfesseurs());
        return p && AllerAListeProfesseurs(p) ? FormaterNomPrenomProfesseurCourant(true, true) : std::string();
    };
    PanelTitreProfesseurs->OnPreResize = [this](vcl::TObject*) { PanelTitreProfesseursPreResize(); };
    // les rangs et les largeurs que l'utilisateur donne vont au catalogue
    ListeProfesseurs->OnColumnMoved = [this](vcl::TObject*, int, int) {
        DialoguesEcrans.EcrireRangs(kGenreColonnesProfesseurs, *ListeProfesseurs->Liste);
    };
    ListeProfesseurs->SurTailleColonneChangee = [this](vcl::TObject*, int numero) {
        DialoguesEcrans.EcrireLargeur(kGenreColonnesProfesseurs, ListeProfesseurs->LireNomColonne(numero),
                                                 ListeProfesseurs->LireLargeurColonne(numero));
        // The window follows the total width of the columns, so it must be laid out again after a
        // column is resized.
        DisposerListeProfesseurs();
    };
    PanelListeProfesseurs->OnPreResize = [this](vcl::TObject*) { PanelListeProfesseursPreResize(); };
    PopupFamilleProfesseur = vcl::Child<QMenu>(this, "PopupFamilleProfesseur");
    ListeProfesseurs->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        ListeProfesseursMouseUp(b, x, y);
    };
    BtnExtraire = vcl::Child<TVyxSpeedButton>(PanelFenetreProfesseurs, "BtnExtraire");
    BtnExtraire->WordWrap = true;
    BtnExtraire->SetCaption(TraduireCle("EcnProfesseurExtraire"));
    BtnExtraire->OnClick = [this](vcl::TObject*) { BtnExtraireClick(); };
    BtnExtraire->hide();
    PanelFenetreProfesseurs->OnPreResize = [this](vcl::TObject*) { PanelFenetreProfesseursPreResize(); };
}

// Keeps 40 pixels at the bottom for the extraction button when it is offered: at a height of 500
// the list takes 460 and the button starts there.
void TFicheListeProfesseurs::PanelFenetreProfesseursPreResize() {
    const int w = PanelFenetreProfesseurs->Width(), h = PanelFenetreProfesseurs->Height();
    const bool extraire = ExtractionProfesseursVisible();
    PanelListeProfesseurs->SetBounds(0, 0, w, std::max(0, extraire ? h - 40 : h));
    if (extraire) BtnExtraire->SetBounds(0, std::max(0, h - 40), w, 40);
}

// Opens the family menu on a left click on the title of the family column; any other click is left
// alone.
void TFicheListeProfesseurs::ListeProfesseursMouseUp(vcl::TMouseButton bouton, int x, int y) {
    if (bouton != vcl::TMouseButton::mbLeft) return;
    TVyxStringList* l = ListeProfesseurs->Liste;
    const TListCoord cellule = l->CelluleSousSouris(x, y);
    // le titre est la ligne 1 sous une ligne de titres doublée, la ligne 0 sinon
    const int titre = l->FixedRows() >= 3 ? 1 : 0;
    // The cell column counts from 0 and the displayed column names from 1, hence the + 1. Using
    // the displayed order keeps this right after columns are moved.
    if (cellule.Y != titre || l->LireNomColonneAffichee(cellule.X + 1) != "ColProfFamille") return;
    const bool nouveau = UtilisateurCourantEstAdministrateur() && AdministrationEcrans.AccesModification();
    RemplirMenuFamilles(PopupFamilleProfesseur, nouveau, DialoguesEcrans.Familles(kFamilleProfesseurs),
                        [this](int rang) { PopUpFamilleProfesseurClick(rang); });
    OuvrirMenuFamilles(PopupFamilleProfesseur, l, cellule.X, titre);
}

void TFicheListeProfesseurs::PopUpFamilleProfesseurClick(int rang) {
    // Rank 0 is not a family: it opens the general settings. Any other rank makes that family the
    // one shown, and the list is rebuilt because its texts and keys depend on it.
    if (rang == 0) {
        AdministrationEcrans.OuvrirParametresGeneraux(8, 0);
        return;
    }
    if (DialoguesEcrans.AllerAFamille(kFamilleProfesseurs, rang)) ReconstruireListeProfesseurs();
}

void TFicheListeProfesseurs::PanelListeProfesseursPreResize() {
    const int b = kBordureFenetre;
    // With a border of 1, a panel of 300 by 500 gives a list of 300 by 494.
    ListeProfesseurs->SetBounds(b, b, std::max(0, PanelListeProfesseurs->Width() - 2 * b + 2),
                                std::max(0, PanelListeProfesseurs->Height() - 2 * b - 4));
}

void TFicheListeProfesseurs::BtnExtraireClick() {
    DialoguesEcrans.ExtraireProfesseurs();
}

// Gathers the title widgets and the period for the title functions shared by the data lists, so
// that layout and period display work on the same set.
TitreListeDonnees TFicheListeProfesseurs::BarreTitre() {
    return {PanelTitreProfesseurs, TitreSelectionListeProfesseurs, SButtonEditerColonnesProfesseurs, TitreListeProfesseurs,
            LabelProfesseurs, PanelPeriode, PeriodeAffichee};
}

void TFicheListeProfesseurs::PanelTitreProfesseursPreResize() { DisposerTitreListeDonnees(BarreTitre()); }

void TFicheListeProfesseurs::AfficherPeriode(bool afficher) {
    // la liste des notes et celle des bulletins ont leur forme de choix
    const uint8_t forme = OngletCourant == 3 ? 3 : OngletCourant == 4 ? 1 : 0;
    AfficherPeriodeListeDonnees(BarreTitre(), afficher, forme);
}

void TFicheListeProfesseurs::SButtonEditerColonnesProfesseursClick() { ChoisirColonnesListeDonnees(); }

// The period is taken out of the title while the widgets still exist. The global pointer is
// cleared just if it designates this form.
TFicheListeProfesseurs::~TFicheListeProfesseurs() {
    AfficherPeriode(false);
    if (ficheListeProfesseurs == this) ficheListeProfesseurs = nullptr;
}

TFicheListeProfesseurs* FicheListeProfesseurs() { return ficheListeProfesseurs; }
// A reference to the live rows: its content changes at each sort or rebuild and is emptied on
// deactivation, so it should not be kept across those calls.
const std::vector<LigneTriProfesseur>& TableTriProfesseurs() { return lignesListeProfesseurs; }
ListeMontree ListeProfesseursMontree() {
    return LireListeMontree(ficheListeProfesseurs ? ficheListeProfesseurs->ListeProfesseurs : nullptr);
}

// Puts the list in the host: create the form if needed, hide the panels, declare the columns,
// change parent, then lay out and show. The rows are not read here; the Actualiser entry
// registered with the shell does that.
void ActiverListeProfesseurs(QWidget* hote, bool avecPeriode) {
    if (!ficheListeProfesseurs) ficheListeProfesseurs = new TFicheListeProfesseurs;
    ficheListeProfesseurs->SButtonEditerColonnesProfesseurs->setVisible(BoutonColonnesVisible());
    // Hidden during the preparation so that the user does not see the panels with old columns or
    // at their former place.
    ficheListeProfesseurs->PanelTitreProfesseurs->hide();
    ficheListeProfesseurs->PanelFenetreProfesseurs->hide();
    DeclarerColonnes();
    const uint32_t couleur = CouleurOngletCourant();
    ficheListeProfesseurs->TitreListeProfesseurs->SetColor(couleur ? couleur : vcl::clBtnFace);
    ficheListeProfesseurs->PanelTitreProfesseurs->SetParent(hote);
    ficheListeProfesseurs->PanelFenetreProfesseurs->SetParent(hote);
    ficheListeProfesseurs->AfficherPeriode(avecPeriode);
    // Must be set before DisposerListeProfesseurs, which returns at once while the list is not
    // active.
    active = true;
    ficheListeProfesseurs->BtnExtraire->setVisible(ExtractionProfesseursVisible());
    DisposerListeProfesseurs();
    // le suivi pluriannuel a son propre titre
    ficheListeProfesseurs->PanelTitreProfesseurs->setVisible(!EcransAncres.SuiviPluriannuel);
    ficheListeProfesseurs->PanelFenetreProfesseurs->show();
    // Rebuilding at the end of an edit puts a changed teacher back at its sorted place.
    ficheListeProfesseurs->ListeProfesseurs->SurTerminerEdition = [](TVyxCustomList*) { ReconstruireListeProfesseurs(); };
}

// Takes the panels out of the host but keeps the form for the next activation. The shared
// selection is left as it is, so it can be restored later.
void DesactiverListeProfesseurs() {
    if (!ficheListeProfesseurs) return;
    ficheListeProfesseurs->AfficherPeriode(false);
    for (TVyxPanel* p : {ficheListeProfesseurs->PanelTitreProfesseurs, ficheListeProfesseurs->PanelFenetreProfesseurs}) {
        p->hide();
        // In Qt a parent destroys its children: left in the host, the panels would disappear with
        // it and the form would keep pointers to them.
        p->SetParent(ficheListeProfesseurs);
    }
    lignesListeProfesseurs.clear();
    // From here the rows are empty, so MemoriserSelectionProfesseurs must read the shared
    // selection again.
    tableExiste = false;
    active = false;
}

// Sorts the existing rows again without reading the teachers anew. The selection is held as
// teachers during the sort, because the selected row numbers no longer mean the same teachers
// afterwards.
void CalculerClesTriProfesseurs() {
    if (!ficheListeProfesseurs || !T_ListeProfesseurs()) return;
    LongSet selection{};
    MemoriserSelectionProfesseurs(selection);
    TrierLignesProfesseurs(lignesListeProfesseurs);
    L_ListeProfesseurs()->DefinirNombreLignes(int(lignesListeProfesseurs.size()), 0, 0);
    RetablirSelectionProfesseurs(selection);
    LongSetLiberer(selection);
}

// Computes both keys of each row and sorts them. It works on the vector it is given, so the same
// order can be applied to rows other than those on screen.
void TrierLignesProfesseurs(std::vector<LigneTriProfesseur>& lignes) {
    if (!T_ListeProfesseurs()) return;
    {
        TPositionSauvee garde(T_ListeProfesseurs());
        // An unknown column name gives -1, brought back to 0, that is, a sort by name.
        const int genre = std::max(0, NumeroColonneProfesseur(ColonneTriProfesseurs));
        for (LigneTriProfesseur& l : lignes) {
            // A teacher that can no longer be reached keeps the keys the row already had.
            if (!AllerAListeProfesseurs(l.Professeur)) continue;
            // une colonne sans clé trie par le nom, jamais par la clé d'une colonne d'avant
            l.Cle1 = CleTriProfesseur(genre);
            if (l.Cle1.empty()) l.Cle1 = "zzzz";
            l.Cle2 = CleTriProfesseur(0);
        }
    }
    // The second key decides between equal first keys: sorted by town, Durand and Martin of the
    // same town come in that order. Rows equal on both keys keep their previous order thanks to
    // the stable sort.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneTriProfesseur& a, const LigneTriProfesseur& b) {
        if (const int c = win::CompareIgnoreCase1252(a.Cle1, b.Cle1); c != 0) return c < 0;
        return win::CompareIgnoreCase1252(a.Cle2, b.Cle2) < 0;
    });
}

// Reads the extracted teachers again and redoes the whole chain: rows, sort, selection,
// publication. It does nothing when the list is not active, so callers need not check.
void ReconstruireListeProfesseurs() {
    if (!ficheListeProfesseurs || !active) return;
    LongSet selection{};
    // Must come before the rows are cleared, because the selected teachers are read through them.
    MemoriserSelectionProfesseurs(selection);
    lignesListeProfesseurs.clear();
    // Set after the selection is saved: on the first rebuild of an activation that save still
    // takes the shared selection, which is how the choice made in another view arrives here.
    tableExiste = true;
    if (T_ListeProfesseurs()) {
        ProfesseursParcourirExtraits(
            [](void*) {
                const uint32_t n = StockageNumeroRecordCourant(T_ListeProfesseurs());
                // Record 1 is not listed; the title count leaves out one record for the same
                // reason.
                if (n != 1) lignesListeProfesseurs.push_back({"", "", n});
                return false;
            },
            nullptr);
    }
    L_ListeProfesseurs()->DefinirNombreLignes(int(lignesListeProfesseurs.size()), 2, 0);
    ColonneTriProfesseurs = L_ListeProfesseurs()->LireColonneTri(1);
    // A list that reports no sort column falls back on the name.
    if (ColonneTriProfesseurs.empty()) ColonneTriProfesseurs = "ColProfNom";
    CalculerClesTriProfesseurs();
    // Applied once more because CalculerClesTriProfesseurs saved and restored what the grid held
    // after its rows were redefined, which need not be the selection saved at the start.
    RetablirSelectionProfesseurs(selection);
    LongSetLiberer(selection);
    ChangerSelectionListeProfesseurs();
}

// Fills the set with the selected teachers, emptying it first. The source is the grid once the
// rows are built, and the shared selection before that. The caller owns the set and must release
// it with LongSetLiberer.
void MemoriserSelectionProfesseurs(LongSet& ensemble) {
    LongSetVider(ensemble);
    if (!tableExiste || !ficheListeProfesseurs) {
        const LongSet& s = SelectionRessources[kVueRessourceProfesseurs].Ensemble();
        // Elements of a LongSet are read from 1 to Nombre.
        for (uint32_t i = 1; i <= s.Nombre; ++i) LongSetAjouter(s[i], ensemble);
        return;
    }
    for (uint32_t p : ElementsSelectionnes(*L_ListeProfesseurs(), lignesListeProfesseurs.size(), [](size_t r) { return lignesListeProfesseurs[r - 1].Professeur; }))
        LongSetAjouter(p, ensemble);
}

// Selects the rows of the given teachers, found by LigneDuProfesseur in the present order, so it
// must follow any sort or change of rows.
void RetablirSelectionProfesseurs(const LongSet& ensemble) {
    if (!ficheListeProfesseurs) return;
    SelectionnerElements(*L_ListeProfesseurs(), ensemble, LigneDuProfesseur);
}

// Reduces a multiple selection to its first row. With none or one selected there is nothing to do
// and no refresh is sent.
void GarderPremierProfesseurSelectionne() {
    if (!ficheListeProfesseurs || L_ListeProfesseurs()->NombreLignesSelectionnees() < 2) return;
    // Read before the selection is emptied, since it could not be found afterwards.
    const int premiere = L_ListeProfesseurs()->LigneSelectionnee(1);
    L_ListeProfesseurs()->ViderSelection();
    L_ListeProfesseurs()->SelectionnerLigne(premiere);
    ChangerSelectionListeProfesseurs();
}

// This function and those below expose the column texts to other code. They describe the current
// teacher, so the caller must first place the table.
std::string TexteColonneProfesseur(int genre) { return TexteColonneListeProfesseurs(genre); }
std::string TexteCiviliteProfesseur() { return TexteColonneListeProfesseurs(1); }
std::string TexteFamilleProfesseur() { return TexteColonneListeProfesseurs(5); }
std::string TexteAutorisationProfesseur() { return TexteColonneListeProfesseurs(6); }
std::string TexteMotDePasseDravoProfesseur() { return TexteColonneListeProfesseurs(10); }
std::string TexteMotDePasseInternetProfesseur() { return TexteColonneListeProfesseurs(9); }

void SelectionnerTousProfesseurs() {
    if (!ficheListeProfesseurs) return;
    L_ListeProfesseurs()->ViderSelection();
    for (size_t r = 1; r <= lignesListeProfesseurs.size(); ++r) L_ListeProfesseurs()->SelectionnerLigne(int(r));
    // The rebuild reads the selection back from the grid, restores it and publishes it to the
    // other screens.
    ReconstruireListeProfesseurs();
}

void SupprimerProfesseursSelectionnes() {
    // la touche Suppr arrive ici même quand la liste est en lecture seule
    if (!ListeProfesseursModifiable()) return;
    LongSet ensemble{};
    const LongSet& s = SelectionRessources[kVueRessourceProfesseurs].Ensemble();
    // Works on a copy, because the deletion changes the set it is given and the rebuild rewrites
    // the shared selection.
    for (uint32_t i = 1; i <= s.Nombre; ++i) LongSetAjouter(s[i], ensemble);
    // la suppression demande confirmation et garde les professeurs qui ont des services ; ceux-là
    // restent sélectionnés
    if (SupprimerProfesseursAvecControle(ensemble)) {
        // Put in the grid before the rebuild, which takes its selection from there. The old rows
        // are still present, so the remaining teachers can be found.
        if (ficheListeProfesseurs && tableExiste) RetablirSelectionProfesseurs(ensemble);
        ReconstruireListeProfesseurs();
    }
    LongSetLiberer(ensemble);
}

// Moves the table to the i-th selected teacher, counted from 1, and leaves it there. False means
// that there is no such teacher.
bool AllerAuProfesseurSelectionne(int i) {
    if (!ficheListeProfesseurs || i < 1 || i > L_ListeProfesseurs()->NombreLignesSelectionnees()) return false;
    return AllerALigneListeProfesseurs(L_ListeProfesseurs()->LigneSelectionnee(i));
}

// Lays out title and window in the host. For a host of 400 by 600 and columns totalling 300
// pixels, the title is 390 wide, the window 324 wide, and it runs from 30 to 595.
void DisposerListeProfesseurs() {
    if (!ficheListeProfesseurs || !active) return;
    QWidget* hote = ficheListeProfesseurs->PanelFenetreProfesseurs->parentWidget();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    const int lt = std::max(0, w - 10);
    // Done first because it can change the column widths from which the needed width is computed
    // below.
    AdapterPoliceListeProfesseurs();
    ficheListeProfesseurs->PanelTitreProfesseurs->SetBounds(5, 5, lt, 20);
    ficheListeProfesseurs->PanelTitreProfesseursPreResize();
    // la fenêtre prend la largeur dont la liste a besoin, dans la place de l'hôte
    // sur la première page des résultats, la liste garde toute sa largeur
    const int besoin = L_ListeProfesseurs()->CalculerLargeurTotale() + 24;
    const int largeur = ExtractionProfesseursVisible() ? besoin : std::min(lt, besoin);
    const int hauteur = std::max(0, h - 35);
    ficheListeProfesseurs->PanelFenetreProfesseurs->SetBounds(5, 30, std::max(0, largeur), hauteur);
    // The panels are arranged from the outside in: the window sizes the list panel, whose new size
    // then sizes the list.
    ficheListeProfesseurs->PanelFenetreProfesseursPreResize();
    ficheListeProfesseurs->PanelListeProfesseursPreResize();
    ActualiserTitreListeProfesseurs();
}

// Does the ordinary layout, then narrows it to the given width. With 300, the title takes 295, and
// a window of 324 is reduced to 295; a narrower window keeps its width.
void DisposerListeProfesseursDansLargeur(int largeur) {
    DisposerListeProfesseurs();
    TFicheListeProfesseurs* f = ficheListeProfesseurs;
    if (!f || !active || !f->PanelFenetreProfesseurs->parentWidget()) return;
    const int l = std::max(0, largeur - 5);
    f->PanelTitreProfesseurs->SetBounds(5, 5, l, 20);
    f->PanelTitreProfesseursPreResize();
    f->PanelFenetreProfesseurs->SetBounds(5, 30, std::min(f->PanelFenetreProfesseurs->Width(), l), f->PanelFenetreProfesseurs->Height());
    f->PanelFenetreProfesseursPreResize();
    f->PanelListeProfesseursPreResize();
}

// Sets the font, the row height and, on three tabs, the widths of civility and name from the size
// classes of the main window.
void AdapterPoliceListeProfesseurs() {
    if (!ficheListeProfesseurs) return;
    // les notes, les résultats et la vie scolaire montrent la civilité et le nom à largeur fixe
    static constexpr std::array<int, 10> kCivNotes = {27, 32, 32, 35, 80, 100, 60, 60, 60, 60};
    // Like its neighbours, this table holds one width per width class, and ValeurParClasse picks
    // the entry.
    static constexpr std::array<int, 10> kCivAbsences = {30, 35, 35, 38, 60, 80, 60, 60, 60, 60};
    static constexpr std::array<int, 10> kNomNotes = {95, 100, 105, 160, 250, 355, 230, 230, 230, 230};
    static constexpr std::array<int, 10> kNomResultats = {95, 100, 105, 160, 175, 275, 230, 230, 230, 230};
    static constexpr std::array<int, 10> kNomAbsences = {100, 110, 140, 160, 220, 275, 230, 230, 230, 230};
    // Without a known window layout, class 4 is used for both directions.
    const int largeur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    const int hauteur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4;
    auto* l = L_ListeProfesseurs();
    const bool visible = !l->isHidden();
    // Hidden while font and widths change, then put back in its previous state, to avoid drawing
    // the intermediate stages.
    l->hide();
    const int taille = TaillePoliceListe(largeur);
    l->Liste->Font().SetSize(taille);
    // The canvas receives the same size as the list so that texts measured on it match those
    // drawn.
    l->Liste->Canvas().Font.SetSize(taille);
    // These stay null on the other tabs, whose column widths are then left as the catalogue or the
    // user set them.
    const std::array<int, 10>* civ = nullptr;
    const std::array<int, 10>* nom = nullptr;
    switch (OngletCourant) {
    case kOngletNotesProfesseurs: civ = &kCivNotes, nom = &kNomNotes; break;
    case kOngletResultatsProfesseurs: civ = &kCivNotes, nom = &kNomResultats; break;
    case kOngletAbsencesProfesseurs: civ = &kCivAbsences, nom = &kNomAbsences; break;
    default: break;
    }
    if (civ && l->LireNumeroColonne("ColProfCiv") > 0) l->Liste->EcrireLargeurColonneNommee("ColProfCiv", ValeurParClasse(*civ, largeur));
    if (nom && l->LireNumeroColonne("ColProfNom") > 0) l->Liste->EcrireLargeurColonneNommee("ColProfNom", ValeurParClasse(*nom, largeur));
    l->Liste->SetDefaultRowHeight(HauteurLigneListe(hauteur));
    l->setVisible(visible);
}

// Writes the number of listed teachers out of the total, and the number selected.
void ActualiserTitreListeProfesseurs() {
    if (!ficheListeProfesseurs) return;
    // Historical teachers and the unlisted first record are not counted: 41 records with 3
    // historical ones give 37. The last term is 0 for an empty table, which keeps the unsigned
    // subtraction from wrapping round.
    const uint32_t total = ProfesseursCompter() - ProfesseursCompterHistoriques() - (ProfesseursCompter() > 0 ? 1 : 0);
    const std::string compte = std::to_string(lignesListeProfesseurs.size()) + " / " + std::to_string(total);
    const std::string complet = TraduireCle("TvlConstProfesseurs") + " : " + compte;
    // trop large pour la fenêtre moins le compteur : le compte seul
    const int place = ficheListeProfesseurs->PanelFenetreProfesseurs->Width() - ficheListeProfesseurs->TitreSelectionListeProfesseurs->Width();
    // A width of 0 or less means the window is not laid out yet; the full title is then kept.
    ficheListeProfesseurs->LabelProfesseurs->SetCaption(place > 0 && ficheListeProfesseurs->LabelProfesseurs->Canvas().TextWidth(complet) > place ? compte : complet);
    ficheListeProfesseurs->TitreSelectionListeProfesseurs->SetCaption(std::to_string(L_ListeProfesseurs()->NombreLignesSelectionnees()));
}

// Registers the list with the shell: the view and its life cycle, the links used by the table
// commands, the answers to select all and delete, and three assignment commands.
void InscrireListeProfesseurs() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t periode) { ActiverListeProfesseurs(hote, periode != 0); };
    v.Desactiver = DesactiverListeProfesseurs;
    v.Actualiser = [](int32_t) { ReconstruireListeProfesseurs(); };
    v.Redimensionner = DisposerListeProfesseurs;
    v.MemoriserSelection = [](LongSet& s) { MemoriserSelectionProfesseurs(s); };
    v.RestaurerSelection = [](const LongSet& s) { RetablirSelectionProfesseurs(s); };
    RegistreCoquille().AjouterVueRessource(kVueRessourceProfesseurs, v);
    // les commandes des tables sur les professeurs choisis
    PersonnesDonnees.SelectionProfesseurs = [] { return SelectionRessources[kVueRessourceProfesseurs].OrdreSelection(); };
    PersonnesDonnees.ActualiserListeProfesseurs = [] { ReconstruireListeProfesseurs(); };
    PersonnesDonnees.ReconstruireListeProfesseurs = [] { ReconstruireListeProfesseurs(); };
    // A common condition for the commands: the form exists, is placed in a host, and the teachers
    // are the current resource view.
    const auto montree = [] { return ficheListeProfesseurs && active && VueRessourceCourante == kVueRessourceProfesseurs; };
    RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {"ListeProfesseurs", montree, [](int32_t) { SelectionnerTousProfesseurs(); }});
    // Deletion is offered under the same right that SupprimerProfesseursSelectionnes checks again,
    // since the keyboard reaches it by another way.
    RegistreCoquille().AjouterRepondeur("CmdSupprimerSelection", {"ListeProfesseurs", [montree] { return montree() && ListeProfesseursModifiable(); },
                                                                  [](int32_t) { SupprimerProfesseursSelectionnes(); }});
    // Donner une civilité, un profil d'autorisation ou une discipline aux professeurs choisis :
    // grisé hors de la liste, sans professeur choisi ou sans le droit de modifier la liste.
    struct Affectation {
        const char* Id;
        const char* Libelle;
        int32_t Ordre;
        bool (*Choisir)(QWidget*);
    };
    for (const Affectation& a : {Affectation{"CmdAffecterCiviliteProfesseurs", "EcnProfesseurCmdAffecterCivilite", 23, ChoisirCiviliteProfesseurs},
                                 Affectation{"CmdAffecterAutorisationProfesseurs", "EcnProfesseurCmdAffecterAutorisation", 24,
                                             ChoisirAutorisationProfesseurs},
                                 Affectation{"CmdAffecterDisciplineProfesseurs", "EcnProfesseurCmdAffecterDiscipline", 25,
                                             ChoisirDisciplineProfesseurs}}) {
        TCommandeCoquille c;
        c.Id = a.Id;
        c.Libelle = a.Libelle;
        c.Menu = "MenuEdition";
        c.Ordre = a.Ordre;
        // One bit per tab; the command is attached to the data tab alone.
        c.Onglets = 1u << kOngletDonnees;
        // The function pointer is copied because a refers to an element of a temporary list that
        // no longer exists when the command runs.
        const auto choisir = a.Choisir;
        c.Executer = [choisir](int32_t) {
            // The choice acts on the selected teachers and returns true when it has changed
            // something to show.
            if (ficheListeProfesseurs && choisir(L_ListeProfesseurs())) ReconstruireListeProfesseurs();
        };
        c.Active = [montree] { return montree() && ListeProfesseursModifiable() && L_ListeProfesseurs()->NombreLignesSelectionnees() > 0; };
        RegistreCoquille().AjouterCommande(c);
    }
}

// Deactivates before deleting, so that the panels are back under the form and are destroyed with
// it, not left in the host. The sort column and the teacher being entered then return to their
// starting values.
void FinaliserListeProfesseurs() {
    DesactiverListeProfesseurs();
    delete ficheListeProfesseurs;
    ficheListeProfesseurs = nullptr;
    lignesListeProfesseurs.clear();
    ColonneTriProfesseurs = "ColProfNom";
    ImageProfesseurEnSaisie = {};
}

} // namespace tvl
