/*
 * Shows and edits two lists of people, staff and inspectors, with one form class whose genre
 * selects the columns, the records and the counts. The shell calls Activer to declare the columns
 * and place the panels, then Actualiser to collect record numbers into Lignes, compute sort keys
 * and restore the selection. Drawing, sorting and editing all work by moving the current record of
 * the agents table to a row's member, then calling functions that act on the current member; that
 * position is shared, so readers save it and editors set it again before writing. A successful
 * edit ends by rebuilding the list. The chosen members live outside the form in
 * SelectionRessources, which keeps them while the list is not shown.
 */
#include "people/ListeAgents.h"

#include <QApplication>
#include <algorithm>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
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
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "people/ColonnesListesDonnees.h"
#include "people/FicheDonnees.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {


// The position of a name here is the index used by ChampPersonnel, by the column table in
// DeclarerColonnes and by TexteColonnePersonnel, so the three must change together. Entries 0 and
// 19 are never declared as columns; 0 still serves as the index of the name key.
const char* const kColonnesPersonnels[21] = {
    "ColPersonnelBidon",     "ColPersonnelFonction",  "ColPersonnelCivilite",    "ColPersonnelNom",
    "ColPersonnelPrenoms",   "ColPersonnelAdresse1",  "ColPersonnelAdresse2",    "ColPersonnelAdresse3",
    "ColPersonnelAdresse4",  "ColPersonnelCodePostal", "ColPersonnelVille",      "ColPersonnelFixe",
    "ColPersonnelPortable",  "ColPersonnelSMSAutorise", "ColPersonnelEmail",     "ColPersonnelDestEmail",
    "ColPersonnelAutoSanction", "ColPersonnelLogin",  "ColPersonnelMotDePasse",  "ColPersonnelCodeUsr",
    "ColPersonnelCorrespParentEleve",
};
// Same contract with ChampInspecteur. The indices are not interchangeable with those of the staff:
// the e-mail is 13 here and 14 there.
const char* const kColonnesInspecteurs[16] = {
    "ColInspecteurBidon",    "ColInspecteurCivilite", "ColInspecteurNom",       "ColInspecteurPrenoms",
    "ColInspecteurDiscipline", "ColInspecteurAdresse1", "ColInspecteurAdresse2", "ColInspecteurAdresse3",
    "ColInspecteurAdresse4", "ColInspecteurCodePostal", "ColInspecteurVille",   "ColInspecteurFixe",
    "ColInspecteurPortable", "ColInspecteurEmail",    "ColInspecteurLogin",     "ColInspecteurMotDePasse",
};

namespace {

using vcl::TRect;
// DT_NOPREFIX keeps an ampersand in a name or an address as a plain character instead of
// underlining the next letter; DT_VCENTER has an effect only together with DT_SINGLELINE.
constexpr uint32_t kFormatListeAgents = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// Both stay null until their view is first activated, and the destructor sets them back to null.
// Code that reaches a form through them has to expect null.
TFicheListeAgents* personnels = nullptr;
TFicheListeAgents* inspecteurs = nullptr;

TTableStockage* T_ListeAgents() { return UniteAgents().Table(); }
// Moves the shared current record and leaves it there; false without a table or when the move
// fails. A caller that merely wants to read wraps the call in a TPositionSauvee.
bool AllerAListeAgents(uint32_t agent) { return T_ListeAgents() && StockageAllerAuRecord(T_ListeAgents(), agent); }
int Vue(GenreListeAgents g) { return g == GenreListeAgents::Personnels ? kVueRessourcePersonnels : kVueRessourceInspecteurs; }
uint8_t GenreCatalogue(GenreListeAgents g) {
    return g == GenreListeAgents::Personnels ? kGenreColonnesPersonnels : kGenreColonnesInspecteurs;
}

// Removes spaces at both ends, not tabs, and keeps the inner ones. In "  Ab c " the first kept
// character is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters remain: "Ab c". A text of
// spaces gives an empty one, which the editors then treat as empty input.
std::string RognerListeAgents(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}
// Used for the telephone numbers, so that "01 02 03" is stored as "010203" however it was spaced
// when typed.
std::string SansBlancsListeAgents(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// Les champs des deux listes, par sens plutôt que par indice de catalogue.
enum class ChampListeAgents {
    // The rest of the code reasons on these values, which lets one switch read the fields of both
    // lists. Aucun reads as an empty text and sorts by the neutral key.
    Fonction, Civilite, Nom, Prenoms, Disciplines, A1, A2, A3, A4, CodePostal, Ville, Fixe, Portable, SMS, Email, DestEmail,
    Sanction, Login, MotDePasse, Parents, Aucun
};

// Index 0 gives the name on purpose: Trier asks for Cle(0) to get the second sort key. Index 19
// and anything outside 0 to 20 give Aucun, so a failed column search (-1) needs no test of its
// own.
ChampListeAgents ChampPersonnel(int i) {
    static const ChampListeAgents c[21] = {ChampListeAgents::Nom,  ChampListeAgents::Fonction, ChampListeAgents::Civilite, ChampListeAgents::Nom,       ChampListeAgents::Prenoms, ChampListeAgents::A1,
                                ChampListeAgents::A2,   ChampListeAgents::A3,       ChampListeAgents::A4,       ChampListeAgents::CodePostal, ChampListeAgents::Ville,  ChampListeAgents::Fixe,
                                ChampListeAgents::Portable, ChampListeAgents::SMS,  ChampListeAgents::Email,    ChampListeAgents::DestEmail, ChampListeAgents::Sanction, ChampListeAgents::Login,
                                ChampListeAgents::MotDePasse, ChampListeAgents::Aucun, ChampListeAgents::Parents};
    return i >= 0 && i < 21 ? c[i] : ChampListeAgents::Aucun;
}
// Index 0 is the name here too, for the same second sort key.
ChampListeAgents ChampInspecteur(int i) {
    static const ChampListeAgents c[16] = {ChampListeAgents::Nom,        ChampListeAgents::Civilite, ChampListeAgents::Nom,   ChampListeAgents::Prenoms, ChampListeAgents::Disciplines, ChampListeAgents::A1,
                                ChampListeAgents::A2,         ChampListeAgents::A3,       ChampListeAgents::A4,    ChampListeAgents::CodePostal, ChampListeAgents::Ville,     ChampListeAgents::Fixe,
                                ChampListeAgents::Portable,   ChampListeAgents::Email,    ChampListeAgents::Login, ChampListeAgents::MotDePasse};
    return i >= 0 && i < 16 ? c[i] : ChampListeAgents::Aucun;
}

// Les expéditeurs permis des données personnelles du membre courant (0 sans elles) ; le bit des
// parents d'élèves autorise leur correspondance.
constexpr uint8_t kExpediteurParents = 2;
uint32_t InfosCourantes() { return AgentCourant().InfosAgent; }
uint8_t Expediteurs() { return ExpediteursInfosAgentDe(InfosCourantes()); }

// Reads the current member, so the caller must have placed the table first. The flag affiche
// changes the two telephone numbers only: formatted for the screen, raw for editing and sorting.
// The password always passes through the masking function, whatever the flag.
std::string TexteListeAgents(ChampListeAgents c, bool affiche) {
    std::string t;
    switch (c) {
    case ChampListeAgents::Fonction: LireFonctionAgentCourant(t); break;
    case ChampListeAgents::Civilite: LireCiviliteAgentCourant(t); break;
    case ChampListeAgents::Nom: LireNomAgentCourant(t); break;
    case ChampListeAgents::Prenoms: LirePrenomsAgentCourant(t); break;
    case ChampListeAgents::Disciplines: FormaterDisciplinesAgentCourant(t); break;
    case ChampListeAgents::A1: LireAdresse1AgentCourant(t); break;
    case ChampListeAgents::A2: LireAdresse2AgentCourant(t); break;
    case ChampListeAgents::A3: LireAdresse3AgentCourant(t); break;
    case ChampListeAgents::A4: LireAdresse4AgentCourant(t); break;
    case ChampListeAgents::CodePostal: LireCodePostalAgentCourant(t); break;
    case ChampListeAgents::Ville: LireVilleAgentCourant(t); break;
    case ChampListeAgents::Fixe:
        if (affiche) FormaterTelFixeAgentCourant(t);
        else LireTelFixeAgentCourant(t);
        break;
    case ChampListeAgents::Portable:
        if (affiche) FormaterTelPortableAgentCourant(t);
        else LireTelPortableAgentCourant(t);
        break;
    case ChampListeAgents::SMS: t = AutorisationSMSAgentCourant() ? "1" : "0"; break;
    case ChampListeAgents::DestEmail: t = AutorisationEmailAgentCourant() ? "1" : "0"; break;
    case ChampListeAgents::Sanction: t = AutorisationSanctionAgentCourant() ? "1" : "0"; break;
    case ChampListeAgents::Parents: t = (Expediteurs() & kExpediteurParents) ? "1" : "0"; break;
    case ChampListeAgents::Email: LireEmailAgentCourant(t); break;
    case ChampListeAgents::Login: LireLoginAgentCourant(t); break;
    case ChampListeAgents::MotDePasse: LireMotDePasseAgentAffiche(t); break;
    case ChampListeAgents::Aucun: break;
    }
    return t;
}

// Common end of a refused input: a beep, a message if a key is given, and the validation key wiped
// so that the key typed does not count as an accepted move. It does not touch continuer; the
// caller decides whether the cell reopens.
void RefusListeAgents(const std::string& cle, TypeToucheDeValidation& touche) {
    QApplication::beep();
    if (!cle.empty()) AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
    touche = tvAucune;
}

// True when the last input was abandoned or left; the editors test it to avoid chaining to another
// cell after the user has gone.
bool QuitteListeAgents() { return FinSaisie & (fsAbandonnee | fsSortie); }

// The column callbacks receive the bare list control, not the form; this finds its owner among the
// two. Null for any other list.
TFicheListeAgents* FicheDe(TVyxCustomList* liste) {
    for (TFicheListeAgents* f : {personnels, inspecteurs})
        if (f && f->Liste->Liste == liste) return f;
    return nullptr;
}

// FinSaisie is a global that the editors still read after the rebuild, through QuitteListeAgents.
// Saving it here keeps the way the input ended, whatever the refresh does to it.
void ReconstruireListeAgents(TFicheListeAgents* f) {
    const TFinSaisie fin = FinSaisie;
    f->Actualiser();
    FinSaisie = fin;
}

// Converts a grid row into a rank in Lignes. With a creation row there are 2 fixed rows, so grid
// row 2 gives 2 - 2 + 1 = 1, the first member, and the creation row 1 gives 0, which AllerALigne
// refuses.
bool AllerALaCelluleListeAgents(TVyxCustomList* liste, int row) {
    TFicheListeAgents* f = FicheDe(liste);
    return f && f->AllerALigne(row - liste->FixedRows() + 1);
}

// ---- Éditions

void EditerNomListeAgents(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    // Works in two modes. On an existing row it renames the member at once. On the creation row it
    // writes nothing to the tables: the name waits in NomEnSaisie until EditerPrenoms creates the
    // member with both names.
    TFicheListeAgents* f = FicheDe(liste);
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    if (!f || (!creation && !AllerALaCelluleListeAgents(liste, row))) return;
    // Clears what an earlier creation may have left, so that an old name is never joined to a new
    // first name.
    if (creation) f->NomEnSaisie.clear(), f->PrenomsEnSaisie.clear();
    std::string texte;
    if (!creation) LireNomAgentCourant(texte);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 30, !creation, true, nullptr, touche, texte)) {
        f->NomEnSaisie.clear();
        return;
    }
    // Trimmed before being cut, so leading spaces do not use up the 30 characters allowed.
    texte = RognerListeAgents(texte).substr(0, 30);
    if (creation) {
        // un nom vide ne crée rien : la même cellule se rouvre
        if (texte.empty()) {
            RefusListeAgents("TvlConstNomVide", touche);
            continuer = true;
            return;
        }
        f->NomEnSaisie = texte;
        // Lets the list go on to the next cells, and so to the first name, unless the user left
        // the input; in that case no member is created.
        continuer = !QuitteListeAgents();
        return;
    }
    // An emptied name on an existing member is ignored without a message: the old name stays and
    // the cell closes.
    if (texte.empty()) return;
    // A refusal is reported as a name already in the list, and the cell reopens for another try.
    if (!ModifierNomAgent(texte)) {
        RefusListeAgents("TvlConstNomDejaDansListe", touche);
        continuer = true;
        return;
    }
    ReconstruireListeAgents(f);
}

// Second half of a creation and plain editor otherwise. The member comes into being here, from
// NomEnSaisie and the first name; an empty first name is passed on as it is.
void EditerPrenoms(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    TFicheListeAgents* f = FicheDe(liste);
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    if (!f || (!creation && !AllerALaCelluleListeAgents(liste, row))) return;
    std::string texte;
    if (!creation) LirePrenomsAgentCourant(texte);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 16, !creation, false, nullptr, touche, texte)) {
        // Abandoning the first name also drops the waiting name, so the creation is cancelled as a
        // whole.
        f->NomEnSaisie.clear();
        return;
    }
    texte = RognerListeAgents(texte).substr(0, 16);
    const bool inspecteur = f->Genre == GenreListeAgents::Inspecteurs;
    bool ok;
    if (creation) {
        // Without a waiting name nothing is created and the input ends as a refusal. The calls
        // that follow act on the current member, so they must come straight after the creation.
        ok = !f->NomEnSaisie.empty() && CreerAgent(f->NomEnSaisie, texte);
        // An inspector is an ordinary agent carrying the function returned by
        // RecupererFonctionIPR, given here because the dialogs that choose a function refuse that
        // value.
        if (ok && inspecteur) ok = ModifierFonctionAgent(RecupererFonctionIPR());
        // l'identifiant calculé à la création reste quand les données personnelles refusent le vide
        if (ok && !inspecteur) ModifierLoginAgent("");
    } else {
        ok = ModifierPrenomsAgent(texte);
    }
    // NomEnSaisie is left in place on this path: when the pair of names is refused during a
    // creation, the reopened cell can try another first name without the name being typed again.
    if (!ok) {
        RefusListeAgents(inspecteur ? "EcnInspecteurDejaDansListe" : "EcnPersonnelDejaDansListe", touche);
        continuer = true;
        return;
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    f->NomEnSaisie.clear();
    f->PrenomsEnSaisie.clear();
    ReconstruireListeAgents(f);
    // After a creation the list may continue its chain; after a simple change it stops there.
    continuer = creation && !QuitteListeAgents();
}

using EcrivainListeAgents = bool (*)(const std::string&);
// Builds the editor of an ordinary text column. With rouvrir true, a refused value reopens the
// cell and an accepted one ends the input; with false, a refusal closes the cell and an accepted
// value leads to the next one. Everything is captured by value because the column keeps the
// function long after this call has returned.
TEditionColonne EditerDetailListeAgents(ChampListeAgents champ, EcrivainListeAgents ecrire, int longueur, bool sansBlancs, bool rouvrir) {
    return [=](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
        continuer = false;
        // sur la ligne de création, la liste passe à la cellule suivante
        if (liste->EtatSaisie & esCreation) {
            continuer = true;
            return;
        }
        TFicheListeAgents* f = FicheDe(liste);
        if (!f || !AllerALaCelluleListeAgents(liste, row)) return;
        // Reads the raw value: editing the formatted text of a telephone number would store its
        // formatting.
        std::string texte = TexteListeAgents(champ, false);
        if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, true, false, TesterToucheNavigation,
                                    touche, texte))
            return;
        texte = sansBlancs ? SansBlancsListeAgents(texte) : RognerListeAgents(texte);
        // An unchanged e-mail leaves without writing or rebuilding, and without chaining to the
        // next cell.
        if (champ == ChampListeAgents::Email && texte == TexteListeAgents(champ, false)) return;
        // The member is located again because the input ran in between and the current record is
        // shared; the writer would otherwise change whichever member happened to be current.
        if (!AllerALaCelluleListeAgents(liste, row) || !ecrire(texte)) {
            QApplication::beep();
            continuer = rouvrir;
            touche = tvAucune;
            return;
        }
        // Must come after the write, since the new value may be the sort key and change the row of
        // the member.
        ReconstruireListeAgents(f);
        // quand le tri a déplacé le membre, la liste arrête la chaîne d'elle-même
        continuer = !rouvrir && touche != tvRetour && !QuitteListeAgents();
    };
}

// Length is checked first, on the trimmed text, so an empty login is refused as too short.
// Uniqueness follows, and the writing comes last.
void EditerLoginListeAgents(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = (liste->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeAgents(liste, row)) return;
    std::string texte;
    LireLoginAgentCourant(texte);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 32, true, true, nullptr, touche, texte)) return;
    const std::string login = RognerListeAgents(texte);
    if (login.size() < 5) return RefusListeAgents("TvlProfesseurLoginTropPetit", touche);
    // un identifiant est unique parmi les données personnelles (comparé en clair)
    std::string actuel;
    LireLoginAgentCourant(actuel);
    // The member's own login is set aside before the search for a duplicate. If "DUPOND" is stored
    // and "dupond" is typed, the capitals are equal, LoginPrisAgent is not called and the member
    // is not found in conflict with itself. A lost row, a login already taken and a refused write
    // all give the same message.
    if (!AllerALaCelluleListeAgents(liste, row) ||
        (win::UpperCase1252(login) != actuel && LoginPrisAgent(win::UpperCase1252(login))) ||
        !ModifierLoginAgent(login))
        return RefusListeAgents("TvlProfesseurLoginDejaExistant", touche);
    ReconstruireListeAgents(FicheDe(liste));
}

// Accepts 6 to 12 characters once trimmed. There is no way to empty a password from this cell: a
// shorter text is refused.
void EditerMotDePasseListeAgents(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = (liste->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeAgents(liste, row)) return;
    std::string texte;
    LireMotDePasseAgentCourant(texte);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 12, true, true, nullptr, touche, texte)) return;
    // Getting the mask back means that nothing was typed. Without this exit its five characters
    // would fall under the minimum of six and bring up a refusal.
    if (MotDePasseAgentMasque() && texte == "*****") return;
    const std::string mot = RognerListeAgents(texte);
    if (mot.size() < 6) return RefusListeAgents("EcnProfesseurMotDePasseTropCours", touche);
    // Capitals come before the encoding, so the case typed is not kept: "secret" is encoded as
    // "SECRET". The row is located again first, as the write goes to the current member.
    if (!AllerALaCelluleListeAgents(liste, row) || !ModifierMotDePasseCodeAgent(TCustomCodage::Coder(win::UpperCase1252(mot), "")))
        return RefusListeAgents("", touche);
    ReconstruireListeAgents(FicheDe(liste));
}

// The choice replaces the inspector's disciplines entirely. Closing the dialog without validating
// returns before anything is removed.
void EditerDisciplines(TVyxCustomList* liste, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = (liste->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeAgents(liste, row)) return;
    std::vector<uint32_t> choisies;
    if (!DialoguesEcrans.SelectionnerDisciplines(liste, choisies)) return;
    // Read while the inspector is still the current record; the new relations are created from
    // this number and no longer depend on the position of the table.
    const uint32_t agent = StockageNumeroRecordCourant(T_ListeAgents());
    SupprimerRelationsAgentCourant();
    // An empty choice that was validated is meaningful: the old relations are gone and none
    // replaces them.
    if (!choisies.empty()) {
        TTableauIndices tableau;
        for (uint32_t d : choisies) tableau.AjouterEnFin(d);
        CreerRelationsAgentDiscipline(agent, &tableau);
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    TFicheListeAgents* f = FicheDe(liste);
    ReconstruireListeAgents(f);
    // la saisie passe à la cellule suivante du même inspecteur, pas au choix de l'inspecteur d'en
    // dessous ; quand le tri l'a déplacé, la liste arrête la chaîne d'elle-même
    touche = tvTabulationAvant;
    continuer = f != nullptr;
}

// Les cases à cocher : un clic bascule le drapeau, sans champ de saisie ; le SMS et l'e-mail
// seulement quand le numéro ou l'adresse existe. La ligne de création s'y arrête.
void BasculerListeAgents(ChampListeAgents champ, TVyxCustomList* liste, int row, bool& continuer) {
    // The toggle reads the present flag and writes its opposite. A click that is not allowed, or a
    // write that fails, changes nothing and makes no sound; the list is rebuilt only after a
    // success.
    continuer = false;
    if (!AllerALaCelluleListeAgents(liste, row)) return;
    std::string t;
    bool ok = false;
    switch (champ) {
    case ChampListeAgents::SMS:
        LireTelPortableAgentCourant(t);
        if (!t.empty()) ok = ModifierAutorisationSMSAgent(!AutorisationSMSAgentCourant());
        break;
    case ChampListeAgents::DestEmail:
        LireEmailAgentCourant(t);
        if (!t.empty()) ok = ModifierAutorisationEmailAgent(!AutorisationEmailAgentCourant());
        break;
    case ChampListeAgents::Sanction: ok = ModifierAutorisationSanctionAgent(!AutorisationSanctionAgentCourant()); break;
    case ChampListeAgents::Parents:
        LireEmailAgentCourant(t);
        // The flag of the parents' correspondence sits in the personal data record, so besides an
        // e-mail address the member must have such a record: number 0 means none.
        if (!t.empty() && InfosCourantes() != 0)
            ok = ModifierExpediteursAutorisesAgent((Expediteurs() & kExpediteurParents) ? 0 : kExpediteurParents);
        break;
    default: break;
    }
    if (ok) ReconstruireListeAgents(FicheDe(liste));
}
// Adapts the toggle to the signature of a column editor. The column and the key are not needed, as
// nothing is typed.
TEditionColonne EditerDrapeau(ChampListeAgents champ) {
    return [champ](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
        BasculerListeAgents(champ, liste, row, continuer);
    };
}

// L'e-mail d'un inspecteur : gardé tel que tapé, même inchangé ; un refus rouvre la cellule.
void EditerEmailInspecteur(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = (liste->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeAgents(liste, row)) return;
    std::string texte;
    LireEmailAgentCourant(texte);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 50, true, false, TesterToucheNavigation, touche, texte))
        return;
    if (!AllerALaCelluleListeAgents(liste, row) || !ModifierEmailAgent(texte)) {
        QApplication::beep();
        continuer = true;
        touche = tvAucune;
        return;
    }
    ReconstruireListeAgents(FicheDe(liste));
}

// La fonction et la civilité d'un membre, par leurs choix ; la fonction des inspecteurs n'est
// jamais donnée ici. Sur la ligne de création, la liste continue.
void EditerFonction(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    // The choice is dropped when it is 0 or the function of the inspectors, which would otherwise
    // turn a member of staff into an inspector. The row is found again after the dialog, before
    // the write.
    continuer = (liste->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeAgents(liste, row)) return;
    uint32_t fonction = 0;
    if (!DialoguesEcrans.ChoisirFonction(liste, fonction) || fonction == 0 || fonction == RecupererFonctionIPR()) return;
    if (AllerALaCelluleListeAgents(liste, row) && ModifierFonctionAgent(fonction)) ReconstruireListeAgents(FicheDe(liste));
}

// The hook may be unset, hence the test before the call. Unlike a function, a civility of 0 is
// accepted and written.
void EditerCivilite(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = (liste->EtatSaisie & esCreation) != 0;
    if (continuer || !AllerALaCelluleListeAgents(liste, row) || !DialoguesEcrans.ChoisirCivilite) return;
    uint32_t civilite = 0;
    if (!DialoguesEcrans.ChoisirCivilite(liste, civilite)) return;
    if (AllerALaCelluleListeAgents(liste, row) && ModifierCiviliteAgent(civilite)) ReconstruireListeAgents(FicheDe(liste));
}

// ---- Dessin

// Le titre long du catalogue quand il tient dans la cellule moins 8 pixels, sinon le court ; sans
// catalogue, le texte de la clé.
TDessinColonne TitreListeAgents(uint8_t genre, const std::string& nom, const std::string& cle) {
    // Computed at each drawing rather than once, so the title follows both the catalogue and the
    // present width of the column.
    return [genre, nom, cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        // Bold must be set before TextWidth is called below, since the measure depends on the
        // font.
        c.Font.SetStyle(vcl::fsBold);
        std::string court = TraduireCle(cle), longue = court;
        // Each missing title has a fallback: an empty short one leaves the text of the key, an
        // empty long one takes the short one just settled.
        if (std::string cc, cl; DialoguesEcrans.TitresColonne(genre, nom, cc, cl)) {
            if (!cc.empty()) court = cc;
            longue = cl.empty() ? court : cl;
        }
        // In a cell 70 pixels wide the long title is drawn up to a width of 62; from 63 the short
        // one replaces it.
        DessinerTexteCellule(c, r, 2, 1, r.Width() - 8 >= c.TextWidth(longue) ? longue : court, kFormatListeAgents);
    };
}

// One row of the column tables below. Indice points into the list of names of the genre, and an
// empty Hint means no hint at all.
struct ColonneListeAgents {
    int Indice;
    int Largeur;
    const char* Hint;
    TEditionColonne Edition;
};

} // namespace

// Builds the controls and their callbacks once. The columns are left to DeclarerColonnes, run at
// each activation, because they depend on the rights and the catalogue of the moment.
TFicheListeAgents::TFicheListeAgents(GenreListeAgents genre, QWidget* owner) : vcl::TForm(owner), Genre(genre) {
    const bool p = genre == GenreListeAgents::Personnels;
    const std::string s = p ? "Personnels" : "Inspecteurs";
    setObjectName(QString::fromStdString("FicheListe" + s));
    ColonneTri = p ? "ColPersonnelNom" : "ColInspecteurNom";
    PanelTitre = new TVyxPanel(this);
    PanelTitre->setObjectName(QString::fromStdString("PanelTitre" + s));
    TitreSelection = new TVyxPanel(PanelTitre);
    TitreSelection->setObjectName(QString::fromStdString("TitreSelectionListe" + s));
    TitreSelection->SetColor(vcl::clHighlight);
    TitreSelection->Font().SetStyle(vcl::fsBold);
    TitreSelection->Font().SetColor(vcl::clWhite);
    TitreSelection->SetCaption("0");
    SButtonEditerColonnes = new TVyxSpeedButton(PanelTitre);
    SButtonEditerColonnes->setObjectName(QString::fromStdString("SButtonEditerColonnes" + s));
    SButtonEditerColonnes->Flat = true;
    SButtonEditerColonnes->SetCaption("...");
    SButtonEditerColonnes->SetHint(TraduireCle("PplPersonnaliserColonnes"));
    SButtonEditerColonnes->OnClick = [this](vcl::TObject*) { SButtonEditerColonnesClick(); };
    TitreListe = new TVyxPanel(PanelTitre);
    TitreListe->setObjectName(QString::fromStdString("TitreListe" + s));
    Label = new vcl::TLabel(TitreListe);
    Label->setObjectName(QString::fromStdString("Label" + s));
    Label->Font().SetStyle(vcl::fsBold);
    Label->Alignment = vcl::TAlignment::taCenter;
    Label->SetAutoSize(false);
    PanelPeriode = vcl::Child<TVyxPanel>(TitreListe, "PanelPeriode");
    PanelPeriode->hide();
    PanelFenetre = new TVyxPanel(this);
    PanelFenetre->setObjectName(QString::fromStdString("PanelFenetre" + s));
    PanelListe = new TVyxPanel(PanelFenetre);
    PanelListe->setObjectName(QString::fromStdString("PanelListe" + s));
    Liste = new TVyxSortedStringList(PanelListe);
    Liste->setObjectName(QString::fromStdString("Liste" + s));
    auto* l = Liste->Liste;
    l->Font().SetHeight(-13);
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetVyxOptions(0);
    l->SetOptions(l->Options() | goColSizing | goColMoving);
    l->ShowVyxHint = true;
    l->SetScrollBars(TScrollStyle::ssVertical);
    // A single sort level is offered; this is why the sort column is read and set with the number
    // 1 everywhere. The tie is broken by the name, inside Trier.
    Liste->SetNombreTris(1);
    Liste->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) { return AllerALigne(c.Y - Liste->Liste->FixedRows() + 1); };
    Liste->SurAvancer = [this](vcl::TObject*, TListCoord c) { return AllerALigne(c.Y - Liste->Liste->FixedRows() + 1); };
    // les cellules du personnel lisent d'autres tables (fonctions, civilités) : toutes gardent leur
    // place ; celles des inspecteurs, la table des personnels et celle de leurs données personnelles
    const bool toutes = genre == GenreListeAgents::Personnels;
    // Saving and restoring depend on the same captured value, so what one side saves is what the
    // other puts back. Change the two functions together.
    Liste->SurSauverPointeurs = [toutes](vcl::TObject*) {
        if (toutes) return SauverPositionsTables();
        UniteAgents().SauverPosition();
        UniteInfosAgents().SauverPosition();
    };
    Liste->SurRestaurerPointeurs = [toutes](vcl::TObject*) {
        if (toutes) return RestaurerPositionsTables();
        UniteInfosAgents().RestaurerPosition();
        UniteAgents().RestaurerPosition();
    };
    Liste->SurAfficherInfos = [this](vcl::TObject*) { AfficherTitre(); };
    Liste->SurSelection = [this](vcl::TObject*) { ChangerSelection(); };
    PanelTitre->OnPreResize = [this](vcl::TObject*) { PanelTitrePreResize(); };
    // les rangs et les largeurs que l'utilisateur donne vont au catalogue
    Liste->OnColumnMoved = [this](vcl::TObject*, int, int) {
        DialoguesEcrans.EcrireRangs(GenreCatalogue(Genre), *Liste->Liste);
    };
    Liste->SurTailleColonneChangee = [this](vcl::TObject*, int numero) {
        // The width is stored first, then the panels are laid out again, because the frame of the
        // list takes its width from the total of the columns.
        DialoguesEcrans.EcrireLargeur(GenreCatalogue(Genre), Liste->LireNomColonne(numero), Liste->LireLargeurColonne(numero));
        Disposer();
    };
    // Ties a row to the record number of its member instead of its place, which changes with the
    // sort; 0 stands for a row without a member.
    DefinirIdentiteLignes(*Liste->Liste, [this](int r) -> uint64_t {
        return r >= 1 && size_t(r) <= Lignes.size() ? Lignes[size_t(r) - 1].Agent : 0;
    });
    // A change of sort keeps the members already collected and only recomputes keys and order; the
    // tables are not scanned again.
    Liste->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        ColonneTri = Liste->LireColonneTri(1);
        CalculerCles();
    };
    Liste->SurSuppression = [this](vcl::TObject*) { SupprimerSelection(); };
    // la frappe mène au premier membre listé dont le nom vient au texte tapé ou après
    Liste->SurParseur = [this](vcl::TObject*, const std::string& texte) {
        // The search visits every member and so moves the current record; this puts it back on
        // exit.
        TPositionSauvee garde(T_ListeAgents());
        int meilleure = -1;
        std::string nomMeilleur;
        for (size_t i = 0; i < Lignes.size(); ++i) {
            if (!AllerAListeAgents(Lignes[i].Agent)) continue;
            const std::string nom = TexteListeAgents(ChampListeAgents::Nom, false);
            // Compares only as many characters as were typed. For "du", "Bernard" is dropped
            // because "Be" comes before, while "Martin", "Durand" and "Dupont" stay.
            if (win::CompareIgnoreCase1252(nom.substr(0, texte.size()), texte) < 0) continue;
            // Keeps the smallest of the remaining names, "Dupont" in that example, so the result
            // holds even when the list is sorted by another column. Between equal names the first
            // row wins, and -1 is returned if nothing follows the text.
            if (meilleure < 0 || win::CompareIgnoreCase1252(nom, nomMeilleur) < 0) meilleure = int(i) + 1, nomMeilleur = nom;
        }
        return meilleure; // la place dans l'ordre de la liste ; la grille y ajoute ses lignes fixes
    };
    // le texte entier de quelques colonnes en bulle
    Liste->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState shift, int x, int y) {
        AfficherInfoFantomeListeTriee(Liste, shift, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = Liste->LireNomColonneAffichee(colonne);
            const bool p = Genre == GenreListeAgents::Personnels;
            int indice = -1;
            for (int i = 0; i < (p ? 21 : 16); ++i)
                if (nom == (p ? kColonnesPersonnels[i] : kColonnesInspecteurs[i])) indice = i;
            const ChampListeAgents c = p ? ChampPersonnel(indice) : ChampInspecteur(indice);
            const bool avecTexte = c == ChampListeAgents::Nom || c == ChampListeAgents::Prenoms || c == ChampListeAgents::Email ||
                                   (p ? (c == ChampListeAgents::A1 || c == ChampListeAgents::A2 || c == ChampListeAgents::A3 || c == ChampListeAgents::A4 ||
                                         c == ChampListeAgents::Ville || c == ChampListeAgents::Fonction)
                                      : c == ChampListeAgents::Disciplines);
            std::string texte;
            TPositionSauvee garde(T_ListeAgents());
            // An index of -1 (unknown column) or 0 is set aside. In those cases, and for a field
            // without a bubble, the empty text is still assigned, which clears the hint of the
            // cell visited before.
            if (indice > 0 && avecTexte && AllerALigne(ligne)) texte = TexteListeAgents(c, true);
            Liste->Liste->SetHint(texte);
        });
    };
    Liste->SurAccederInfoFantome = [this](vcl::TObject*, int, int) {
        // The number comes from the shared selection, not from the grid; it is tested against 0
        // for the case where nobody is chosen.
        const uint32_t a = SelectionRessources[Vue(Genre)].Premier();
        TPositionSauvee garde(T_ListeAgents());
        std::string t;
        if (a && AllerAListeAgents(a)) FormaterNomAgentCourant(2, true, false, t);
        return t;
    };
}

// Resets the pointer to this form, so that the functions and shell callbacks that test it do not
// reach a destroyed object.
TFicheListeAgents::~TFicheListeAgents() {
    AfficherPeriode(false);
    if (personnels == this) personnels = nullptr;
    if (inspecteurs == this) inspecteurs = nullptr;
}

// The single rule for every change: the right to modify the staff list, outside teacher mode, and
// no lock. The grid takes it into account when its columns are declared, while deletion and the
// commands ask again at the time of use.
bool TFicheListeAgents::Modifiable() const {
    return AdministrationEcrans.AutoriseModifListePersonnel() && !ModeEnseignant() && !EtatUtilisateur.Verrouille;
}

bool TFicheListeAgents::AllerALigne(int r) {
    // The test on values under 1 comes first: converted to size_t, a negative row would become a
    // huge number. Rank 0 is the creation row.
    if (r < 1 || size_t(r) > Lignes.size()) return false;
    return AllerAListeAgents(Lignes[size_t(r) - 1].Agent);
}

// The inverse of AllerALigne, by a plain search through Lignes; -1 for a member who is not listed.
int TFicheListeAgents::LigneDe(uint32_t agent) const {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Agent == agent) return int(i) + 1;
    return -1;
}

// Builds the key of the current member. An empty text becomes "zzzz" so that members without a
// value go towards the end. The SMS box keeps its "0" or "1" as key, hence unticked first, the
// reverse of the "b" and "z" boxes. Masked passwords share one key and fall back to the order of
// names.
std::string TFicheListeAgents::Cle(int indice) const {
    const bool p = Genre == GenreListeAgents::Personnels;
    const ChampListeAgents c = p ? ChampPersonnel(indice) : ChampInspecteur(indice);
    // l'envoi des e-mails et la correspondance des parents trient sur la case qu'ils montrent,
    // cochée d'abord ; la sanction et une colonne inconnue n'ont pas de clé : l'ordre des noms
    if (p && (c == ChampListeAgents::DestEmail || c == ChampListeAgents::Parents)) return TexteListeAgents(c, false) == "1" ? "b" : "z";
    if ((p && c == ChampListeAgents::Sanction) || c == ChampListeAgents::Aucun) return "zzzz";
    // Two texts that differ only after the 40th character count as equal here and are then ordered
    // by name.
    const std::string t = TexteListeAgents(c, false).substr(0, 40);
    return t.empty() ? "zzzz" : t;
}

// Redone from scratch at each activation. The order matters: columns first, then the sort that
// names one of them, then the fixed rows, and last the catalogue, which adjusts columns that must
// already exist.
void TFicheListeAgents::DeclarerColonnes() {
    const bool p = Genre == GenreListeAgents::Personnels;
    auto* l = Liste;
    l->SupprimerColonnes();
    auto cellule = [this](ChampListeAgents c, int marge) -> TDessinColonne {
        return [this, c, marge](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            // Drawing can happen in the middle of other work on the current member, so each cell
            // puts the table back where it found it.
            TPositionSauvee garde(T_ListeAgents());
            auto& cv = liste->Canvas();
            const bool choisie = etat & gdSelected;
            cv.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            cv.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            cv.Font.SetStyle(0);
            // The grid may hold more rows than there are members, for instance when the list is
            // empty; such a row is simply filled.
            if (!AllerALigne(row - liste->FixedRows() + 1)) {
                cv.FillRect(r);
                return;
            }
            if (c == ChampListeAgents::SMS || c == ChampListeAgents::DestEmail || c == ChampListeAgents::Sanction || c == ChampListeAgents::Parents) {
                // Starts as a non-empty text so that the sanction box, which depends on neither a
                // number nor an address, never turns grey.
                std::string support = "x";
                if (c == ChampListeAgents::SMS) LireTelPortableAgentCourant(support);
                if (c == ChampListeAgents::DestEmail || c == ChampListeAgents::Parents) LireEmailAgentCourant(support);
                // sans numéro ou sans adresse, la case est grise
                if (support.empty() && !choisie) cv.Brush.Color = 0x00E1E1E1;
                cv.FillRect(r);
                if (TexteListeAgents(c, false) == "1") DessinerTexteCellule(cv, r, 0, 0, "\xD7", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
                return;
            }
            DessinerTexteCellule(cv, r, marge, 0, TexteListeAgents(c, true), kFormatListeAgents);
        };
    };
    // Drawn in the name column alone. During a creation it shows the name waiting in NomEnSaisie,
    // which stays visible while the first name is typed; otherwise it invites the user to create.
    auto creation = [this](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        const bool enCours = liste->EtatSaisie & esCreation;
        c.Brush.Color = enCours ? vcl::clWhite : liste->CreateColor();
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(TaillePoliceCreation());
        DessinerTexteCellule(c, r, 2, 0, enCours ? NomEnSaisie : TraduireCle("TvlConstNouveau"), kFormatListeAgents);
    };
    const auto detail = [](ChampListeAgents c, EcrivainListeAgents e, int n, bool blancs, bool rouvrir) { return EditerDetailListeAgents(c, e, n, blancs, rouvrir); };
    std::vector<ColonneListeAgents> colonnes;
    if (p) {
        // Index, default width, hint and editor. The index must match kColonnesPersonnels: it
        // gives the name, the field and the title of the column. The last two values passed to
        // detail are the removal of all spaces, used for the telephones, and the reopening after a
        // refusal.
        colonnes = {
            {1, 70, "EcnPersonnelHintFonction", EditerFonction},
            {2, 50, "EcnPersonnelHintCivilite", EditerCivilite},
            {3, 150, "EcnPersonnelHintNom", EditerNomListeAgents},
            {4, 150, "EcnPersonnelHintPrenom", EditerPrenoms},
            {5, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A1, ModifierAdresse1Agent, 32, false, false)},
            {6, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A2, ModifierAdresse2Agent, 32, false, false)},
            {7, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A3, ModifierAdresse3Agent, 32, false, false)},
            {8, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A4, ModifierAdresse4Agent, 32, false, false)},
            {9, 70, "EcnPersonnelHintCodePostal", detail(ChampListeAgents::CodePostal, ModifierCodePostalAgent, 20, false, true)},
            {10, 100, "EcnPersonnelHintVille", detail(ChampListeAgents::Ville, ModifierVilleAgent, 30, false, true)},
            {11, 80, "EcnPersonnelHintNumTelFixe", detail(ChampListeAgents::Fixe, ModifierTelFixeAgent, 20, true, true)},
            {12, 80, "EcnPersonnelHintNumTelPort", detail(ChampListeAgents::Portable, ModifierTelPortableAgent, 20, true, true)},
            {13, 50, "EcnPersonnelHintDestSMS", EditerDrapeau(ChampListeAgents::SMS)},
            {14, 80, "EcnPersonnelHintEMail", detail(ChampListeAgents::Email, ModifierEmailAgent, 50, false, true)},
            {15, 50, "EcnPersonnelHintDestEmail", EditerDrapeau(ChampListeAgents::DestEmail)},
            {16, 70, "EcnSelectionAgentEstAutorise", EditerDrapeau(ChampListeAgents::Sanction)},
            {17, 70, "EcnPersonnelLoginInternet", EditerLoginListeAgents},
            {18, 60, "EcnPersonnelHintMotDePasseInternet", EditerMotDePasseListeAgents},
            {20, 20, "EcnProfesseurHintCorrespondanceParentsPro", EditerDrapeau(ChampListeAgents::Parents)},
        };
    } else {
        // No tick boxes here, and two editors of its own: the disciplines and an e-mail that is
        // kept untrimmed. The widths apply unless the catalogue changes them.
        colonnes = {
            {1, 80, "EcnPersonnelHintCivilite", EditerCivilite},
            {2, 150, "EcnAffInspecteurPedagogiqueHintNom", EditerNomListeAgents},
            {3, 150, "EcnAffInspecteurPedagogiqueHintPrenom", EditerPrenoms},
            {4, 150, "", EditerDisciplines},
            {5, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A1, ModifierAdresse1Agent, 32, false, false)},
            {6, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A2, ModifierAdresse2Agent, 32, false, false)},
            {7, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A3, ModifierAdresse3Agent, 32, false, false)},
            {8, 100, "EcnPersonnelHintAdresse", detail(ChampListeAgents::A4, ModifierAdresse4Agent, 32, false, false)},
            {9, 70, "EcnPersonnelHintCodePostal", detail(ChampListeAgents::CodePostal, ModifierCodePostalAgent, 20, false, true)},
            {10, 100, "EcnPersonnelHintVille", detail(ChampListeAgents::Ville, ModifierVilleAgent, 30, false, true)},
            {11, 100, "EcnPersonnelHintNumTelFixe", detail(ChampListeAgents::Fixe, ModifierTelFixeAgent, 20, true, true)},
            {12, 100, "EcnPersonnelHintNumTelPort", detail(ChampListeAgents::Portable, ModifierTelPortableAgent, 20, true, true)},
            {13, 100, "EcnPersonnelHintEMail", EditerEmailInspecteur},
            {14, 70, "EcnPersonnelLoginInternet", EditerLoginListeAgents},
            {15, 60, "EcnPersonnelHintMotDePasseInternet", EditerMotDePasseListeAgents},
        };
    }
    for (const ColonneListeAgents& c : colonnes) {
        const std::string nom = p ? kColonnesPersonnels[c.Indice] : kColonnesInspecteurs[c.Indice];
        const ChampListeAgents champ = p ? ChampPersonnel(c.Indice) : ChampInspecteur(c.Indice);
        const bool etroite = champ == ChampListeAgents::Fonction || champ == ChampListeAgents::Civilite || champ == ChampListeAgents::Nom || champ == ChampListeAgents::Prenoms;
        // The title key reuses the end of the column name: 12 characters are skipped for
        // "ColPersonnel" and 13 for "ColInspecteur", so "ColPersonnelNom" gives
        // "EcnAgentTitreNom". Renaming a column changes its key as well.
        l->AjouterColonne(nom, c.Largeur, TitreListeAgents(GenreCatalogue(Genre), nom, "EcnAgentTitre" + nom.substr(p ? 12 : 13)),
                          champ == ChampListeAgents::Nom ? TDessinColonne(creation) : nullptr, cellule(champ, etroite ? 2 : 5), c.Edition,
                          *c.Hint ? TraduireCle(c.Hint) : std::string());
    }
    // les inspecteurs : identifiant et mot de passe cachés tant que le catalogue ne les montre pas
    if (!p) {
        l->AfficherColonneNommee("ColInspecteurLogin", false);
        l->AfficherColonneNommee("ColInspecteurMotDePasse", false);
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // Keeps the sort of the previous activation if that column is still declared, and otherwise
    // returns to the name.
    l->DefinirColonneTri(1, l->LireNumeroColonne(ColonneTri) > 0 ? ColonneTri : (p ? "ColPersonnelNom" : "ColInspecteurNom"));
    const bool modifiable = Modifiable();
    auto* liste = l->Liste;
    liste->SetVyxOptions(modifiable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : AvecMultiSelec);
    // With the right to modify, the creation row is added under the titles as a second fixed row;
    // the conversions from grid row to rank rely on FixedRows for this.
    const int fixes = modifiable ? 2 : 1;
    // A grid needs at least one row beyond the fixed ones, so the count is raised before they are
    // set: 3 rows for 2 fixed.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    AppliquerColonnes();
}

void TFicheListeAgents::AppliquerColonnes() {
    // Tests isHidden rather than isVisible: during activation the parent panel is hidden,
    // isVisible would be false, and the list would then stay hidden for good.
    const bool visible = !Liste->isHidden();
    Liste->hide();
    DialoguesEcrans.AppliquerCatalogue(GenreCatalogue(Genre), *Liste->Liste);
    Liste->setVisible(visible);
}

TitreListeDonnees TFicheListeAgents::BarreTitre() {
    return {PanelTitre, TitreSelection, SButtonEditerColonnes, TitreListe, Label, PanelPeriode, PeriodeAffichee};
}

void TFicheListeAgents::PanelTitrePreResize() { DisposerTitreListeDonnees(BarreTitre()); }

void TFicheListeAgents::AfficherPeriode(bool afficher) { AfficherPeriodeListeDonnees(BarreTitre(), afficher, 0); }

void TFicheListeAgents::SButtonEditerColonnesClick() { ChoisirColonnesListeDonnees(); }

// Places the list in the host without filling it; the rows come from Actualiser, which does
// nothing while Active is false. The panels stay hidden until they have their columns, colour and
// size.
void TFicheListeAgents::Activer(QWidget* hote, bool avecPeriode) {
    SButtonEditerColonnes->setVisible(DialoguesEcrans.ChoixColonnesOffert());
    PanelTitre->hide();
    PanelFenetre->hide();
    DeclarerColonnes();
    const uint32_t couleur = CouleurOngletCourant();
    // A colour of 0 means that the tab gives none, and the ordinary button face is used.
    TitreListe->SetColor(couleur ? couleur : vcl::clBtnFace);
    PanelTitre->SetParent(hote);
    PanelFenetre->SetParent(hote);
    AfficherPeriode(avecPeriode);
    // Set before Disposer, which returns at once on an inactive form.
    Active = true;
    Disposer();
    PanelTitre->show();
    PanelFenetre->show();
    Liste->SurTerminerEdition = [this](TVyxCustomList*) { Actualiser(); };
}

void TFicheListeAgents::Desactiver() {
    AfficherPeriode(false);
    for (TVyxPanel* p : {PanelTitre, PanelFenetre}) {
        p->hide();
        // The panels go back under the form, which owns them between two activations; left in the
        // host they would be destroyed with it.
        p->SetParent(this);
    }
    Lignes.clear();
    // Tells Memoriser that the grid no longer describes anyone, so that the next activation takes
    // its selection from SelectionRessources.
    TableExiste = false;
    Active = false;
}

// Also serves the printing functions, which pass lines of their own: it therefore changes neither
// Lignes nor the grid, and needs just the sort column and the genre.
void TFicheListeAgents::Trier(std::vector<Ligne>& lignes) const {
    if (!T_ListeAgents()) return;
    {
        // The inner block ends before the sort, so the table is back in place as soon as the keys
        // are read.
        TPositionSauvee garde(T_ListeAgents());
        const bool p = Genre == GenreListeAgents::Personnels;
        int indice = -1;
        const int n = p ? 21 : 16;
        for (int i = 0; i < n; ++i)
            if (ColonneTri == (p ? kColonnesPersonnels[i] : kColonnesInspecteurs[i])) indice = i;
        for (Ligne& l : lignes) {
            if (!AllerAListeAgents(l.Agent)) continue;
            // If the sort column is unknown, all members receive the same first key and the name
            // alone decides.
            l.Cle1 = indice >= 0 ? Cle(indice) : "zzzz";
            l.Cle2 = Cle(0);
        }
    }
    // Case is ignored, and the stable sort leaves members with two equal keys in the order they
    // arrived, so namesakes do not swap places at each refresh.
    std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
        if (const int c = win::CompareIgnoreCase1252(a.Cle1, b.Cle1); c != 0) return c < 0;
        return win::CompareIgnoreCase1252(a.Cle2, b.Cle2) < 0;
    });
}

// The grid knows selected rows, not members. The selection is turned into record numbers before
// the sort and back into rows after it; otherwise the highlight would stay in place on other
// people.
void TFicheListeAgents::CalculerCles() {
    if (!T_ListeAgents()) return;
    LongSet selection{};
    Memoriser(selection);
    Trier(Lignes);
    Liste->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    Retablir(selection);
    LongSetLiberer(selection);
}

// Reads the members again from the tables. The selection is taken first, while Lignes still
// matches the rows of the grid.
void TFicheListeAgents::Actualiser() {
    if (!Active) return;
    LongSet selection{};
    Memoriser(selection);
    Lignes.clear();
    // Comes after the first Memoriser, which must still see the old value: false there means
    // starting from the shared selection and not from an unfilled grid.
    TableExiste = true;
    // Receives the form through the untyped pointer of the scan and records the number of the
    // current member. The keys are left empty, as Trier fills them.
    const auto ajouter = [](void* d) {
        static_cast<TFicheListeAgents*>(d)->Lignes.push_back({"", "", StockageNumeroRecordCourant(T_ListeAgents())});
        return false;
    };
    if (T_ListeAgents()) {
        if (Genre == GenreListeAgents::Personnels) AgentsParcourirExtraitsSaufInspecteurs(ajouter, this);
        else AgentsParcourirInspecteursExtraits(ajouter, this);
    }
    ColonneTri = Liste->LireColonneTri(1);
    CalculerCles();
    // Not a repetition: CalculerCles takes its own selection from old rows facing the new, still
    // unsorted members, so it may restore the wrong people. The set saved at the start puts the
    // right ones back.
    Retablir(selection);
    LongSetLiberer(selection);
    // Publishes the result, so a member who has disappeared from the list also leaves the shared
    // selection.
    ChangerSelection();
}

// Gives the selection as record numbers, from the grid once it is filled and from
// SelectionRessources before that. The set is emptied first; the caller frees it.
void TFicheListeAgents::Memoriser(LongSet& ensemble) {
    LongSetVider(ensemble);
    if (!TableExiste) {
        const LongSet& s = SelectionRessources[Vue(Genre)].Ensemble();
        // A LongSet is read from 1 to Nombre, unlike the vector Lignes, hence the r - 1 used for
        // the latter below.
        for (uint32_t i = 1; i <= s.Nombre; ++i) LongSetAjouter(s[i], ensemble);
        return;
    }
    for (uint32_t a : ElementsSelectionnes(*Liste, Lignes.size(), [this](size_t r) { return Lignes[r - 1].Agent; }))
        LongSetAjouter(a, ensemble);
}

void TFicheListeAgents::Retablir(const LongSet& ensemble) {
    SelectionnerElements(*Liste, ensemble, [this](uint32_t a) { return LigneDe(a); });
}

// The grid is the source: its selected rows are copied to the shared selection, then the counter
// and the current view are refreshed from that new state.
void TFicheListeAgents::ChangerSelection() {
    SelectionRessources[Vue(Genre)].Definir(
        ElementsSelectionnes(*Liste, Lignes.size(), [this](size_t r) { return Lignes[r - 1].Agent; }));
    AfficherTitre();
    ActualiserVueCourante(false, 1);
}

// Called on activation, on resizing and after a column width changes. The fonts and row height
// come first, the sizes of the panels after.
void TFicheListeAgents::Disposer() {
    if (!Active) return;
    QWidget* hote = PanelFenetre->parentWidget();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    const int lt = std::max(0, w - 10);
    // la police et la hauteur des lignes suivent les classes de taille de la fenêtre
    const bool visible = !Liste->isHidden();
    Liste->hide();
    // Without the layout of the main window, both size classes are taken as 4.
    const int taille = TaillePoliceListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4);
    Liste->Liste->Font().SetSize(taille);
    Liste->Liste->Canvas().Font.SetSize(taille);
    Liste->Liste->SetDefaultRowHeight(HauteurLigneListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4));
    Liste->setVisible(visible);
    PanelTitre->SetBounds(5, 5, lt, 20);
    PanelTitrePreResize();
    // The frame hugs the columns without passing the host: for a host of 800, lt is 790, and
    // columns totalling 500 give min(790, 524) = 524.
    const int largeur = std::min(lt, Liste->CalculerLargeurTotale() + 24);
    // The frame starts at 30 and keeps 5 below it: a host 600 high leaves 565. The max prevents a
    // negative height in a very small host.
    const int hauteur = std::max(0, h - 35);
    PanelFenetre->SetBounds(5, 30, largeur, hauteur);
    PanelListe->SetBounds(0, 0, largeur, hauteur);
    Liste->SetBounds(1, 1, std::max(0, largeur - 2), std::max(0, hauteur - 4));
    AfficherTitre();
}

// The caption gives listed members over all those of the genre, for example 12/40 when an
// extraction hides some; the panel on the side counts the selected rows.
void TFicheListeAgents::AfficherTitre() {
    const bool p = Genre == GenreListeAgents::Personnels;
    const uint32_t total = p ? CompterAgentsSaufInspecteurs() : CompterInspecteurs();
    Label->SetCaption(TraduireCle(p ? "TvlConstAgents" : "EcnAffInspecteurPedagogiqueTitre") + " : " +
                      std::to_string(Lignes.size()) + "/" + std::to_string(total));
    TitreSelection->SetCaption(std::to_string(Liste->NombreLignesSelectionnees()));
}

void TFicheListeAgents::SelectionnerTous() {
    Liste->ViderSelection();
    const uint32_t n = Genre == GenreListeAgents::Personnels ? CompterAgentsExtraitsSaufInspecteurs() : CompterInspecteursExtraits();
    // The count comes from the tables and may differ from what the list holds, so both limits
    // apply. Actualiser then reads these rows back as the selection and publishes it.
    for (uint32_t r = 1; r <= n && r <= Lignes.size(); ++r) Liste->SelectionnerLigne(int(r));
    Actualiser();
}

// Checks the right again, as the list control can also call it directly, without passing through
// the condition of the command.
void TFicheListeAgents::SupprimerSelection() {
    if (!Modifiable()) return;
    LongSet ensemble{};
    Memoriser(ensemble);
    // la suppression demande confirmation et garde les membres utilisés ; ceux qui restent restent choisis
    if (ensemble.Nombre > 0 && SupprimerAgentsAvecConfirmation(ensemble)) {
        Liste->ViderSelection();
        // The rows still describe the members before the deletion. Declaring the table absent
        // makes Actualiser start from the shared selection, set on the next line to the remaining
        // members, instead of reading the stale rows.
        TableExiste = false;
        SelectionRessources[Vue(Genre)].Definir(ensemble);
        Actualiser();
    }
    LongSetLiberer(ensemble);
}

// Returns true even when the user cancels. The members are changed as one set, and the list is
// refreshed once at the end.
bool TFicheListeAgents::AffecterCiviliteSelection() {
    uint32_t civilite = 0;
    if (!DialoguesEcrans.ChoisirCivilite || !DialoguesEcrans.ChoisirCivilite(Liste, civilite)) return true;
    LongSet ensemble{};
    Memoriser(ensemble);
    ModifierCiviliteAgentsDuTableau(ensemble, civilite);
    LongSetLiberer(ensemble);
    Actualiser();
    return true;
}

// Refuses the same values as the cell editor, 0 and the function of the inspectors, so a group
// change cannot move staff to the other list.
bool TFicheListeAgents::AffecterFonctionSelection() {
    uint32_t fonction = 0;
    if (!DialoguesEcrans.ChoisirFonction(Liste, fonction) || fonction == 0 ||
        fonction == RecupererFonctionIPR())
        return true;
    LongSet ensemble{};
    Memoriser(ensemble);
    ModifierFonctionAgentsDuTableau(ensemble, fonction);
    LongSetLiberer(ensemble);
    Actualiser();
    return true;
}

TFicheListeAgents* FicheListePersonnels() { return personnels; }

std::vector<LigneListeAgents> LignesPersonnelsMontrees() {
    return personnels && personnels->Active ? personnels->Lignes : std::vector<LigneListeAgents>{};
}
ListeMontree ListePersonnelsMontree() {
    return LireListeMontree(personnels && personnels->Active ? personnels->Liste : nullptr);
}
void TrierLignesPersonnels(std::vector<LigneListeAgents>& lignes) {
    if (personnels) personnels->Trier(lignes);
}
TFicheListeAgents* FicheListeInspecteurs() { return inspecteurs; }
std::vector<LigneListeAgents> LignesInspecteursMontrees() {
    return inspecteurs && inspecteurs->Active ? inspecteurs->Lignes : std::vector<LigneListeAgents>{};
}
ListeMontree ListeInspecteursMontree() {
    return LireListeMontree(inspecteurs && inspecteurs->Active ? inspecteurs->Liste : nullptr);
}
void TrierLignesInspecteurs(std::vector<LigneListeAgents>& lignes) {
    if (inspecteurs) inspecteurs->Trier(lignes);
}
void ActualiserListePersonnels() {
    if (personnels) personnels->Actualiser();
}
void ActualiserListeInspecteurs() {
    if (inspecteurs) inspecteurs->Actualiser();
}

// Without a form there is nothing to assign and the answer is still true, as it is after a
// cancelled choice.
bool AffecterCivilitePersonnelsSelectionnes() { return !personnels || personnels->AffecterCiviliteSelection(); }
bool AffecterFonctionPersonnelsSelectionnes() { return !personnels || personnels->AffecterFonctionSelection(); }
bool AffecterCiviliteInspecteursSelectionnes() { return !inspecteurs || inspecteurs->AffecterCiviliteSelection(); }

std::string TexteColonnePersonnel(int indice) { return TexteListeAgents(ChampPersonnel(indice), true); }
std::string TexteColonneInspecteur(int indice) { return TexteListeAgents(ChampInspecteur(indice), true); }

// Teacher mode excludes everything first. Otherwise it takes either an administrator with
// modification access or the right to modify the staff list.
bool MotsDePasseAgentsVisibles() {
    if (ModeEnseignant()) return false;
    return (AdministrationEcrans.EstAdministrateur() && AdministrationEcrans.AccesModification()) ||
           AdministrationEcrans.AutoriseModifListePersonnel();
}

// An empty password stays empty, so the screen still shows who has none. The mask has a fixed
// length and does not reveal that of the password.
void LireMotDePasseAgentAffiche(std::string& texte) {
    LireMotDePasseAgentCourant(texte);
    if (!texte.empty() && !MotsDePasseAgentsVisibles()) texte = "*****";
}

// Registers the same callbacks for both lists. No form is created here: the first activation does
// it, and the other callbacks do nothing until then.
void InscrireListesAgents() {
    for (GenreListeAgents g : {GenreListeAgents::Personnels, GenreListeAgents::Inspecteurs}) {
        // A reference to the static pointer, not a copy: the lambdas below see the form once it
        // exists and null after its destruction.
        TFicheListeAgents*& f = g == GenreListeAgents::Personnels ? personnels : inspecteurs;
        TVueCoquille v;
        v.Activer = [g, &f](QWidget* hote, int32_t periode) {
            if (!f) f = new TFicheListeAgents(g);
            f->Activer(hote, periode != 0);
        };
        v.Desactiver = [&f] {
            if (f) f->Desactiver();
        };
        v.Actualiser = [&f](int32_t) {
            if (f) f->Actualiser();
        };
        v.Redimensionner = [&f] {
            if (f) f->Disposer();
        };
        v.MemoriserSelection = [&f](LongSet& s) {
            if (f) f->Memoriser(s);
        };
        v.RestaurerSelection = [&f](const LongSet& s) {
            if (f) f->Retablir(s);
        };
        RegistreCoquille().AjouterVueRessource(Vue(g), v);
        const int vue = Vue(g);
        // The commands below use f without testing it, so they count on this condition being true
        // when they run.
        const auto montree = [vue, &f] { return f && f->Active && VueRessourceCourante == vue; };
        const std::string nom = g == GenreListeAgents::Personnels ? "ListePersonnels" : "ListeInspecteurs";
        RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {nom, montree, [&f](int32_t) { f->SelectionnerTous(); }});
        RegistreCoquille().AjouterRepondeur("CmdSupprimerSelection", {nom, [montree, &f] { return montree() && f->Modifiable(); },
                                                                      [&f](int32_t) { f->SupprimerSelection(); }});
    }
    // Donner une civilité ou une fonction aux membres choisis : grisé hors de la liste, sans membre
    // choisi ou sans le droit de modifier la liste.
    struct Affectation {
        const char* Id;
        const char* Libelle;
        int Vue;
        int32_t Ordre;
        bool (*Executer)();
    };
    for (const Affectation& a : {Affectation{"CmdAffecterCivilitePersonnels", "EcnPersonnelCmdAffecterCivilite",
                                             kVueRessourcePersonnels, 20, AffecterCivilitePersonnelsSelectionnes},
                                 Affectation{"CmdAffecterFonctionPersonnels", "EcnPersonnelCmdAffecterFonction",
                                             kVueRessourcePersonnels, 21, AffecterFonctionPersonnelsSelectionnes},
                                 Affectation{"CmdAffecterCiviliteInspecteurs", "EcnInspecteurCmdAffecterCivilite",
                                             kVueRessourceInspecteurs, 22, AffecterCiviliteInspecteursSelectionnes}}) {
        TCommandeCoquille c;
        c.Id = a.Id;
        c.Libelle = a.Libelle;
        c.Menu = "MenuEdition";
        c.Ordre = a.Ordre;
        c.Onglets = 1u << kOngletDonnees;
        // Copied out of the table entry, as is the view below: the table is a temporary that ends
        // with the loop, while the commands remain registered.
        const auto executer = a.Executer;
        c.Executer = [executer](int32_t) { executer(); };
        const int vue = a.Vue;
        c.Active = [vue] {
            // The pointer is read at each question, since the form usually does not exist yet at
            // registration.
            TFicheListeAgents* f = vue == kVueRessourcePersonnels ? personnels : inspecteurs;
            return f && f->Active && VueRessourceCourante == vue && f->Modifiable() && f->Liste->NombreLignesSelectionnees() > 0;
        };
        RegistreCoquille().AjouterCommande(c);
    }
}

// Deleting a null pointer is allowed, so a list that was never opened needs no test. Each
// destructor already clears its own pointer; the last line leaves both null in every case.
void FinaliserListesAgents() {
    delete personnels;
    delete inspecteurs;
    personnels = inspecteurs = nullptr;
}

} // namespace tvl
