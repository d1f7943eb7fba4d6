/*
 * Runs the list of guardians, with its class filter, two-level sort, painting and editing in
 * place. ReconstruireListeResponsables is the hub: it saves the selection, applies the filter as
 * extraction marks on the records, gathers the marked guardians into gLignesEcnResponsable, sorts
 * them and restores the selection. Painting, editing and reading reach a guardian by line number
 * through AllerALigneResponsables, which moves the shared position of the guardians table, so code
 * that merely reads holds that position first. InscrireListeResponsables connects the list to the
 * application shell.
 */
#include "people/pupils/guardians/EcnResponsable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>

#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlOrdresResponsable.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/personnes/TvlTelephones.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// True when the extraction marks come from the class filter and are recomputed at each rebuild.
// False when they were set another way, as by ExtraireResponsablesSMSInvalides, and the rebuild
// must use them as they stand.
bool FiltreClasseResponsables = false;

// The index in this table is the column number used by TexteColonneEcnResponsable,
// kColonnesEcnResponsable, EstBascule and Edition. Moving or inserting a name here means changing
// them together: 12 has to be the SMS column everywhere.
const char* const kColonnesResponsables[24] = {
    "ColResponsableCivilite",   "ColResponsableNom",         "ColResponsablePrenoms",    "ColResponsableAdresse1",
    "ColResponsableAdresse2",   "ColResponsableAdresse3",    "ColResponsableAdresse4",   "ColResponsableCodePostal",
    "ColResponsableVille",      "ColResponsablePays",        "ColResponsableFixe",       "ColResponsablePortable",
    "ColResponsableSMSAutorise", "ColResponsableBureau",     "ColResponsableEmail",      "ColResponsableSituation",
    "ColResponsableCategorie",  "ColResponsableMotDePasse",  "ColResponsableLogin",      "ColResponsableLoginENT",
    "ColResponsableDestBulletin", "ColResponsableDestCourrier", "ColResponsableDestEmail", "ColResponsableDestEmailProf",
};

namespace {

using vcl::TRect;
constexpr uint32_t kFormatEcnResponsable = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kGrisClair = 0x00E1E1E1; // rouge, vert et bleu à 225
// La place gardée au compte des responsables avant le filtre des classes, sur la ligne du titre.
constexpr int kLargeurTitreMin = 120;

// Created at the first display and kept between displays; Active, not this pointer, tells whether
// the list is in place.
TFicheListeResponsables* gFicheEcnResponsable = nullptr;
// A line is its index + 1. Names and sort keys are copies that a write leaves behind until the
// next rebuild, whereas cells are painted from the record itself.
std::vector<LigneTriResponsable> gLignesEcnResponsable;
// Tells whether the lines stand for what the list shows; SauverSelectionResponsables chooses its
// source by it.
bool gTableDefinie = false;
// Counted from 1, 0 for none. Painting moves it too, so it must be set again after anything that
// lets the screen redraw.
int gLigneCourante = 0;
// Column names rather than positions, so the sort survives a change in the order of the columns.
std::string gColonneTri[2] = {"ColResponsableNom", "ColResponsablePrenoms"};

TTableStockage* TR_EcnResponsable() { return UniteResponsables().Table(); }
TSelectionRessource& SelectionEcnResponsable() { return SelectionRessources[kVueRessourceResponsables]; }
// A rank other than 2 gives the first guardian, so no value reads outside the two blocks. The
// block is that of the table's current record: place the table before calling.
BlocResponsable& BlocEcnResponsable(uint32_t rang) { return ResponsablesCourant().R[rang == 2 ? 1 : 0]; }

std::string RognerEcnResponsable(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    // Text made of blanks alone has no first character to keep; without this test substr would get
    // a position past the end and throw.
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}
std::string SansBlancsEcnResponsable(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}
// Cinq paires de chiffres séparées d'un blanc.
std::string EnPaires(const std::string& brut) {
    std::string t;
    // Takes two characters at a time: "0123456789" becomes "01 23 45 67 89" and "012" becomes "01
    // 2". What follows the tenth character is not shown.
    for (size_t i = 0; i < brut.size() && i < 10; i += 2) {
        if (!t.empty()) t += ' ';
        t += brut.substr(i, 2);
    }
    return t;
}

// Goes to the record that a number refers to in another table, reads its label and holds that
// table's position meanwhile. The result is empty for number 0, a table that is not open or a
// record that cannot be reached. The reader passed in must read the current record of that same
// table.
std::string LibelleDe(TUniteTable& u, uint32_t numero, const std::function<std::string()>& lire) {
    std::string t;
    if (numero == 0 || !u.Table()) return t;
    TPositionSauvee garde(u.Table());
    if (StockageAllerAuRecord(u.Table(), numero)) t = lire();
    return t;
}

// Le texte d'une colonne (indice dans kColonnesResponsables) pour le responsable courant ; `affiche`
// met les téléphones en paires.
std::string TexteColonneEcnResponsable(int c, uint32_t rang, bool affiche) {
    // With affiche false the text is raw: editing, sorting and the tick test use that form, so the
    // blanks added for display do not reach the input field.
    const BlocResponsable& b = BlocEcnResponsable(rang);
    // The "1" and "0" also serve as sort keys, so sorting on a tick column puts the unticked lines
    // before the ticked ones.
    auto drapeau = [](uint8_t v) { return std::string(v ? "1" : "0"); };
    switch (c) {
    case 0: return LireCiviliteResponsable(rang);
    case 1: return b.Nom.Texte();
    case 2: return b.Prenoms.Texte();
    case 3: return b.Adresse1.Texte();
    case 4: return b.Adresse2.Texte();
    case 5: return b.Adresse3.Texte();
    case 6: return b.Adresse4.Texte();
    case 7: return b.CodePostal.Texte();
    case 8: return b.Ville.Texte();
    case 9: return LirePaysResponsable(rang);
    case 10: return affiche ? EnPaires(b.TelFixe.Texte()) : b.TelFixe.Texte();
    case 11: return affiche ? EnPaires(b.TelPortable.Texte()) : b.TelPortable.Texte();
    case 12: return drapeau(b.AutorisationSMS);
    case 13: return affiche ? EnPaires(b.TelBureau.Texte()) : b.TelBureau.Texte();
    case 14: return b.Email.Texte();
    case 15: return LireSituationResponsable(rang);
    case 16: return LireCategorieResponsable(rang);
    case 17: return MotDePasseAfficheListeResponsable(rang);
    case 18: return LoginAfficheListeResponsable(rang);
    case 19: return LoginENTAfficheListeResponsable(rang);
    case 20: return drapeau(b.DestinataireBulletin);
    case 21: return drapeau(b.DestinataireCourrier);
    case 22: return drapeau(b.AutorisationEmail);
    case 23: return drapeau(b.AutEmailProf);
    default: return {};
    }
}

int IndiceColonneEcnResponsable(const std::string& nom) {
    for (int i = 0; i < 24; ++i)
        if (nom == kColonnesResponsables[i]) return i;
    // An unknown name gives -1, which callers test before using the index.
    return -1;
}

// La clé de tri d'une colonne : 40 caractères de son texte.
std::string CleTri(const std::string& colonne, uint32_t rang) {
    const int c = IndiceColonneEcnResponsable(colonne);
    // An unknown column gives every line the same empty key, and the next key then decides. The
    // text is the raw one, so telephone numbers sort on their stored characters.
    return c < 0 ? std::string() : TexteColonneEcnResponsable(c, rang, false).substr(0, 40);
}

bool AllerAFiche(uint32_t numero) { return TR_EcnResponsable() && numero != 0 && StockageAllerAuRecord(TR_EcnResponsable(), numero); }

// Le responsable de la ligne courante, le temps d'une lecture ; vide sans ligne.
template <class T, class F> T SurLigne(F lire, T defaut) {
    // Without a current line, an open table or a reachable record, the default is returned. The
    // current line is used without being changed, and the table's position is held during the
    // read.
    if (gLigneCourante < 1 || size_t(gLigneCourante) > gLignesEcnResponsable.size() || !TR_EcnResponsable()) return defaut;
    const LigneTriResponsable& l = gLignesEcnResponsable[size_t(gLigneCourante) - 1];
    TPositionSauvee garde(TR_EcnResponsable());
    return AllerAFiche(l.Responsables) ? lire(l.Rang) : defaut;
}

int LigneDe(uint32_t reference) {
    uint32_t rang = 0;
    const uint32_t numero = DecoderReferenceResponsable(reference, rang);
    // Record number and rank are both compared, because the two guardians of a record share its
    // number. The result is -1 when the guardian has no line, for example when the filter left
    // them out.
    for (size_t i = 0; i < gLignesEcnResponsable.size(); ++i)
        if (gLignesEcnResponsable[i].Responsables == numero && gLignesEcnResponsable[i].Rang == rang) return int(i) + 1;
    return -1;
}

// The inverse of LigneDe. r counts from 1 and is not checked here.
uint32_t ReferenceLigne(size_t r) { return CoderReferenceResponsable(gLignesEcnResponsable[r - 1].Responsables, gLignesEcnResponsable[r - 1].Rang); }

void ChangerSelectionEcnResponsable() {
    if (!gFicheEcnResponsable) return;
    // The shared selection holds references and not line numbers, so it still names the same
    // people after a sort or a filter.
    SelectionEcnResponsable().Definir(ElementsSelectionnes(*gFicheEcnResponsable->ListeResponsables, gLignesEcnResponsable.size(), ReferenceLigne));
    if (SelectionEcnResponsable().Nombre() == 0 && TR_EcnResponsable()) StockageAllerAuPremier(TR_EcnResponsable(), 2);
    AfficherTitreResponsables();
    ActualiserVueCourante(false, 1);
}

// ---- Éditions

bool AllerALaCelluleEcnResponsable(TVyxCustomList* liste, int row) { return AllerALigneResponsables(row - liste->FixedRows() + 1); }

void ReconstruireEcnResponsable() {
    // The rebuild runs much code between the end of the input and the return to the list; the
    // value of FinSaisie left by the input is put back so that the rebuild cannot replace it.
    const TFinSaisie fin = FinSaisie;
    ReconstruireListeResponsables();
    FinSaisie = fin;
}

void MessageEcnResponsable(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK); }
void RefusEcnResponsable(const char* cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
}

// Une colonne de texte : la saisie part du texte de la cellule ; la fiche est enregistrée entière.
TEditionColonne EditerTexte(int colonne, int longueur, bool obligatoire) {
    // The settings are captured by value, because this callback runs long after EditerTexte has
    // returned.
    return [=](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
        continuer = false;
        if (!AllerALaCelluleEcnResponsable(liste, row)) return;
        // Kept in a local variable: gLigneCourante may designate another line once the input field
        // has been open.
        const uint32_t rang = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Rang;
        std::string texte = TexteColonneEcnResponsable(colonne, rang, false);
        if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, true, obligatoire, TesterToucheEntree,
                                    touche, texte))
            return;
        // The line is reached a second time because the list may repaint during the input, and
        // CelluleEcnResponsable moves both gLigneCourante and the table.
        if (!AllerALaCelluleEcnResponsable(liste, row)) return;
        // The change is made on a copy of the whole record, both guardians included, and written
        // in one go by ModifierResponsables.
        Responsables image = ResponsablesCourant();
        BlocResponsable& b = image.R[rang - 1];
        switch (colonne) {
        case 1: b.Nom.Affecter(texte.substr(0, 25)); break;
        case 2: b.Prenoms.Affecter(texte.substr(0, 25)); break;
        case 3: b.Adresse1.Affecter(RognerEcnResponsable(texte)); break;
        case 4: b.Adresse2.Affecter(RognerEcnResponsable(texte)); break;
        case 5: b.Adresse3.Affecter(RognerEcnResponsable(texte)); break;
        case 6: b.Adresse4.Affecter(RognerEcnResponsable(texte)); break;
        case 7: b.CodePostal.Affecter(texte); break;
        case 8: b.Ville.Affecter(texte); break;
        // Blanks go before the cut to 20, so they do not use up the length: "01 23 45 67 89" is
        // stored as "0123456789".
        case 10: b.TelFixe.Affecter(SansBlancsEcnResponsable(texte).substr(0, 20)); break;
        case 11:
            b.TelPortable.Affecter(SansBlancsEcnResponsable(texte).substr(0, 20));
            // Entering a mobile number ticks the SMS box, even if it had been unticked before.
            if (b.TelPortable.Longueur) b.AutorisationSMS = 1;
            break;
        case 13: b.TelBureau.Affecter(SansBlancsEcnResponsable(texte).substr(0, 20)); break;
        case 14:
            b.Email.Affecter(texte.substr(0, 60));
            // The permission follows the address: set when there is one, withdrawn when it is
            // emptied.
            b.AutorisationEmail = b.Email.Longueur ? 1 : 0;
            break;
        default: return;
        }
        // The rebuild gives no line to a guardian without a name, so an empty name is dropped and
        // the record stays as it was.
        if (colonne == 1 && b.Nom.Longueur == 0) return;
        ModifierResponsables(image);
        // The new text may be a sort key, so the lines are gathered and sorted again.
        ReconstruireEcnResponsable();
    };
}

// Follows the steps of EditerTexte, with the line reached again after the input, but leaves the
// judgement and the writing of the password to EnregistrerMotDePasseSaisiResponsable.
void EditerMotDePasseEcnResponsable(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!AllerALaCelluleEcnResponsable(liste, row)) return;
    const uint32_t rang = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Rang;
    std::string texte = MotDePasseAfficheListeResponsable(rang);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, int(kLongueurMotDePasseResponsable), true, true,
                                TesterToucheEntree, touche, texte))
        return;
    if (!AllerALaCelluleEcnResponsable(liste, row)) return;
    // le masque revalidé tel quel ne devient pas le mot de passe
    if (texte == kMotDePasseCacheListe && MotDePasseAfficheListeResponsable(rang) == kMotDePasseCacheListe) return;
    // Both refusals show their message and return before the rebuild, as nothing in the list has
    // to change.
    switch (EnregistrerMotDePasseSaisiResponsable(rang, texte, "", false, true)) {
    case IssueIdentifiant::TropCourt: return MessageEcnResponsable("EcnResponsableMotDePasseTropCours");
    case IssueIdentifiant::Refuse: return MessageEcnResponsable("EcnAffInfosEleveRespMotDePasseDejaExistant");
    default: break;
    }
    ReconstruireEcnResponsable();
}

// Same path as the password, without the mask test; refusals come with a beep.
void EditerLoginEcnResponsable(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!AllerALaCelluleEcnResponsable(liste, row)) return;
    const uint32_t rang = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Rang;
    std::string texte = LoginAfficheListeResponsable(rang);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, int(kLongueurLoginResponsable), true, true,
                                TesterToucheEntree, touche, texte))
        return;
    if (!AllerALaCelluleEcnResponsable(liste, row)) return;
    // The outcome of the write chooses the message; an outcome without a case here leads to the
    // rebuild.
    switch (EnregistrerLoginSaisiResponsable(rang, texte)) {
    case IssueIdentifiant::TropCourt: return RefusEcnResponsable("EcnResponsableLoginTropPetit");
    case IssueIdentifiant::Refuse: return RefusEcnResponsable("EcnResponsableLoginDejaExistant");
    default: break;
    }
    ReconstruireEcnResponsable();
}

// Un choix d'un autre écran (civilité, pays, situation, catégorie) posé sur le responsable.
TEditionColonne EditerChoix(int colonne) {
    return [colonne](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        if (!AllerALaCelluleEcnResponsable(liste, row)) return;
        const uint32_t rang = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Rang;
        const auto& d = DialoguesEcrans;
        // Columns 0, 9 and 15 are tested by number; the remaining column that Edition sends here
        // is 16, the category.
        const auto& choisir = colonne == 0 ? d.ChoisirCivilite : colonne == 9 ? d.ChoisirPays : colonne == 15 ? d.ChoisirSituation
                                                                                                                : d.ChoisirCategorie;
        uint32_t choix = 0;
        const bool ok = choisir(liste, choix);
        // The line is reached again after the dialog, during which the list may have repainted.
        // The record is copied now and not before, so the choice is applied to its present
        // content.
        if (ok && AllerALaCelluleEcnResponsable(liste, row)) {
            Responsables image = ResponsablesCourant();
            BlocResponsable& b = image.R[rang - 1];
            if (colonne == 0) b.Civilite = choix;
            else if (colonne == 9) b.Pays = choix;
            else if (colonne == 15) b.Situation = choix;
            else b.CategorieSociale = choix;
            ModifierResponsables(image);
        }
        if (colonne == 0 || colonne == 9) ReconstruireEcnResponsable();
    };
}

TEditionColonne EditerBascule(int colonne) {
    return [colonne](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        if (!AllerALaCelluleEcnResponsable(liste, row)) return;
        const uint32_t rang = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Rang;
        Responsables image = ResponsablesCourant();
        BlocResponsable& b = image.R[rang - 1];
        // The index of the other guardian: rank 1 gives index 1, the second block, and rank 2
        // gives index 0.
        const BlocResponsable& autre = image.R[rang == 1 ? 1 : 0];
        switch (colonne) {
        case 12:
            // Without a mobile number there is nobody to send to, so the click is ignored; columns
            // 22 and 23 do the same without an email address.
            if (!b.TelPortable.Longueur) return;
            b.AutorisationSMS = !b.AutorisationSMS;
            break;
        case 20:
        case 21: {
            // A pointer to member lets bulletins and letters share one rule: the same lines read
            // and write either flag in both blocks.
            uint8_t BlocResponsable::*drapeau = colonne == 20 ? &BlocResponsable::DestinataireBulletin : &BlocResponsable::DestinataireCourrier;
            if (b.*drapeau) {
                // les bulletins (les courriers) doivent atteindre quelqu'un
                if (autre.Nom.Longueur == 0)
                    return MessageEcnResponsable(colonne == 20 ? "EcnResponsableDecochageBulletinInterdit" : "EcnResponsableDecochageCourrierInterdit");
                // Unticking one guardian hands the role to the other. With both named and guardian
                // 1 alone ticked, a click on guardian 1 leaves 0 for the first and 1 for the
                // second, so one of them still receives.
                image.R[rang == 1 ? 1 : 0].*drapeau = 1;
            }
            b.*drapeau = !(b.*drapeau);
            break;
        }
        case 22:
            if (!b.Email.Longueur) return;
            b.AutorisationEmail = !b.AutorisationEmail;
            break;
        case 23: {
            if (!b.Email.Longueur) return;
            // This flag is written by its own order, and the early return keeps the copy taken
            // above from being written after it. An error returned by the order belongs to this
            // code, which deletes it.
            TOrdreModifierAutEmailProf ordre(gLignesEcnResponsable[size_t(gLigneCourante) - 1].Responsables, !b.AutEmailProf, rang);
            if (TErreur* e = ordre.Executer()) delete e;
            ReconstruireEcnResponsable();
            return;
        }
        default: return;
        }
        ModifierResponsables(image);
        ReconstruireEcnResponsable();
    };
}

// ---- Dessin

struct ColonneEcnResponsable {
    // Width in pixels before the user's own column settings; Court, Long and Hint are translation
    // keys.
    int Largeur;
    const char* Court;
    const char* Long;
    const char* Hint;
};
// In the order of kColonnesResponsables, since both tables are read with the same index. An empty
// Hint gives the column no tooltip, and DeclarerColonnes then skips the translation.
const ColonneEcnResponsable kColonnesEcnResponsable[24] = {
    {200, "TvlColonCivilite", "TvlColonCivilite", ""},
    {200, "TvlConstNomResp", "TvlConstNomResp", ""},
    {200, "TvlConstPrenomsResp", "TvlConstPrenomsResp", ""},
    {200, "TvlColonAdresse1Court", "TvlColonAdresse1Long", ""},
    {200, "TvlColonAdresse2Court", "TvlColonAdresse2Long", ""},
    {200, "TvlColonAdresse3Court", "TvlColonAdresse3Long", ""},
    {200, "TvlColonAdresse4Court", "TvlColonAdresse4Long", ""},
    {200, "TvlColonCP", "TvlColonCP", ""},
    {200, "TvlColonVille", "TvlColonVille", ""},
    {200, "TvlColonPays", "TvlColonPays", ""},
    {200, "TvlColonFixeCourt", "TvlColonFixeLong", ""},
    {200, "TvlColonPortableCourt", "TvlColonPortableLong", ""},
    {60, "TvlColonSMS", "TvlColonSMS", "EcnResponsableHintDestSMS"},
    {200, "TvlColonBureauCourt", "TvlColonBureauLong", ""},
    {200, "TvlColonAdresseEMailCourt", "TvlColonAdresseEMailLong", ""},
    {200, "TvlColonSituation", "TvlColonSituation", ""},
    {200, "TvlColonCatCourt", "TvlColonCatLong", ""},
    {20, "TvlColonMotDePasse", "TvlColonMotDePasse", ""},
    {20, "TvlColonIdentifiant", "TvlColonIdentifiant", ""},
    {20, "TvlColonENT", "TvlColonIdentifiantENT", ""},
    {20, "TvlColonDestBulCourt", "TvlColonDestBulLong", "EcnResponsableHintDestBulletin"},
    {20, "TvlColonDestCourrierCourt", "TvlColonDestCourrierLong", "EcnResponsableHintDestCourrier"},
    {20, "TvlColonDestEmailCourt", "TvlColonDestEmailLong", "EcnResponsableHintDestEmail"},
    {20, "TvlColonDestEmailProfCourt", "TvlColonDestEmailProfLong", "EcnResponsableHintDestEmailProf"},
};

TDessinColonne TitreEcnResponsable(int c) {
    return [c](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& cv = liste->Canvas();
        cv.Brush.Color = liste->FixedColor();
        cv.Font.SetColor(vcl::clBlack);
        // Set before the measure below, because bold text is wider.
        cv.Font.SetStyle(vcl::fsBold);
        const std::string longue = TraduireCle(kColonnesEcnResponsable[c].Long);
        // Chosen at each painting, so the title follows the width of the column: at 200 pixels the
        // long form is used up to 192, and the short one beyond.
        const std::string texte = cv.TextWidth(longue) <= r.Right - r.Left - 8 ? longue : TraduireCle(kColonnesEcnResponsable[c].Court);
        DessinerTexteCellule(cv, r, 2, 1, texte, kFormatEcnResponsable);
    };
}

// These columns are painted as a mark and toggled by a click, not typed in.
bool EstBascule(int c) { return c == 12 || (c >= 20 && c <= 23); }

TDessinColonne CelluleEcnResponsable(int c) {
    return [c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        auto& cv = liste->Canvas();
        const bool choisie = etat & gdSelected;
        cv.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
        cv.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
        cv.Font.SetStyle(0);
        // Painting must not change the record that other code considers current. The guard covers
        // the table's position but not gLigneCourante, which is why the editors reach their line
        // again.
        TPositionSauvee garde(TR_EcnResponsable());
        if (!AllerALaCelluleEcnResponsable(liste, row)) {
            // A row without a reachable record is still filled, or its former pixels would remain.
            cv.FillRect(r);
            return;
        }
        const uint32_t rang = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Rang;
        if (EstBascule(c)) {
            const BlocResponsable& b = BlocEcnResponsable(rang);
            // The grey ground shows that the click would be ignored; the conditions are those of
            // EditerBascule. On a selected line the navy ground is kept.
            const bool sansSupport = (c == 12 && b.TelPortable.Longueur == 0) || ((c == 22 || c == 23) && b.Email.Longueur == 0);
            if (sansSupport && !choisie) cv.Brush.Color = kGrisClair;
            cv.FillRect(r);
            // A set flag is drawn as a multiplication sign, character D7 of Windows-1252.
            if (TexteColonneEcnResponsable(c, rang, false) == "1")
                DessinerTexteCellule(cv, r, 0, 0, "\xD7", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
            return;
        }
        DessinerTexteCellule(cv, r, c == 0 ? 2 : 5, 0, TexteColonneEcnResponsable(c, rang, true), kFormatEcnResponsable);
    };
}

// Gives each column its editor. A null result makes column 19 read-only, and the default case
// receives the tick columns 12 and 20 to 23.
TEditionColonne Edition(int c) {
    switch (c) {
    case 0:
    case 9:
    case 15:
    case 16: return EditerChoix(c);
    case 1: return EditerTexte(c, 25, true);
    case 2: return EditerTexte(c, 25, false);
    case 3:
    case 4:
    case 5:
    case 6: return EditerTexte(c, 32, false);
    case 7: return EditerTexte(c, 10, false);
    case 8: return EditerTexte(c, 30, false);
    case 10:
    case 11:
    case 13: return EditerTexte(c, 20, false);
    case 14: return EditerTexte(c, 50, false);
    case 17: return EditerMotDePasseEcnResponsable;
    case 18: return EditerLoginEcnResponsable;
    case 19: return nullptr;
    default: return EditerBascule(c);
    }
}

// L'extraction de chaque responsable de chaque fiche ; `garder` dit lesquelles.
void Extraire(const std::function<bool(uint32_t numero)>& garder) {
    if (!TR_EcnResponsable()) return;
    TPositionSauvee garde(TR_EcnResponsable());
    // Numbers are gathered first and marks written in a second pass, so the walk is not disturbed
    // by writes to the table it is reading.
    std::vector<uint32_t> fiches;
    ResponsablesParcourir(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteResponsables().Table()));
            return false;
        },
        &fiches);
    for (uint32_t f : fiches) {
        if (!StockageAllerAuRecord(TR_EcnResponsable(), f)) continue;
        const bool v = garder(f);
        // Both guardians of a record receive the same mark; callers that want just one rank adjust
        // it afterwards.
        ModifierExtractionResponsable(v, 1);
        ModifierExtractionResponsable(v, 2);
    }
}

// Les fiches des élèves d'une classe sur l'année (365 jours depuis son premier jour).
std::vector<uint32_t> FichesDeClasse(uint32_t classe) {
    std::vector<uint32_t> fiches;
    TTableStockage* tc = UniteClasses().Table();
    // A missing table or an unreachable class gives an empty list, and the filter then keeps
    // nobody.
    if (!tc || !UniteEleves().Table()) return fiches;
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    TPositionSauvee gc(tc), ge(UniteEleves().Table());
    if (!StockageAllerAuRecord(tc, classe)) return fiches;
    ClasseParcourirEleves(
        [](void* d) {
            // Pupils without a guardians' record are passed over. Brothers and sisters may bring
            // the same number twice, which does not disturb the search.
            if (EleveCourant().Responsables) static_cast<std::vector<uint32_t>*>(d)->push_back(EleveCourant().Responsables);
            return false;
        },
        &fiches, false, debut, debut + 365);
    // FiltrerResponsablesParClasse uses binary_search, which requires this order.
    std::sort(fiches.begin(), fiches.end());
    return fiches;
}

} // namespace

// ---- Filtres, table de tri, lignes

void FiltrerResponsablesParClasse(int indice) {
    // The index is the position in the drop-down list, and Classes holds the record number for the
    // same position. No form, an index out of range or the entry for all classes gives 0, which
    // keeps everyone.
    const uint32_t classe = gFicheEcnResponsable && indice >= 0 && size_t(indice) < gFicheEcnResponsable->Classes.size() ? gFicheEcnResponsable->Classes[size_t(indice)] : 0;
    if (classe == 0) {
        Extraire([](uint32_t) { return true; });
    } else {
        const std::vector<uint32_t> fiches = FichesDeClasse(classe);
        Extraire([&](uint32_t f) { return std::binary_search(fiches.begin(), fiches.end(), f); });
    }
    // Records where the marks came from, so the next rebuild applies the filter again.
    FiltreClasseResponsables = true;
}

// Empties the lines ahead of a rebuild and declares them tied to the list, so selections are read
// from the control from then on.
void DefinirTableTriResponsables() {
    gLignesEcnResponsable.clear();
    gTableDefinie = true;
    gLigneCourante = 0;
}

// Called when the list goes away: with gTableDefinie false, a saved selection comes from the
// shared one and not from the control.
void LibererTableTriResponsables() {
    gLignesEcnResponsable.clear();
    gTableDefinie = false;
    gLigneCourante = 0;
}

const std::vector<LigneTriResponsable>& LignesTriResponsables() { return gLignesEcnResponsable; }

bool AllerALigneResponsables(int r) {
    // Out of range, neither the current line nor the table moves.
    if (r < 1 || size_t(r) > gLignesEcnResponsable.size()) return false;
    // Two shared positions change here, the current line and then the table's. A caller that
    // merely wants to read holds the table with TPositionSauvee first.
    gLigneCourante = r;
    return AllerAFiche(gLignesEcnResponsable[size_t(r) - 1].Responsables);
}

void TrierLignesResponsables(std::vector<LigneTriResponsable>& lignes) {
    if (!TR_EcnResponsable()) return;
    {
        TPositionSauvee garde(TR_EcnResponsable());
        // The keys are computed once per line before sorting, so the comparisons work on memory
        // and do not move the table.
        for (LigneTriResponsable& l : lignes) {
            if (!AllerAFiche(l.Responsables)) continue;
            l.Cle1 = CleTri(gColonneTri[0], l.Rang);
            l.Cle2 = CleTri(gColonneTri[1], l.Rang);
        }
    }
    // First key, second key, then the name. Sorted by town and postcode, two guardians who share
    // both follow their names; if these tie as well, the stable sort leaves them in their previous
    // order.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneTriResponsable& a, const LigneTriResponsable& b) {
        if (const int c = win::CompareIgnoreCase1252(a.Cle1, b.Cle1); c != 0) return c < 0;
        if (const int c = win::CompareIgnoreCase1252(a.Cle2, b.Cle2); c != 0) return c < 0;
        return win::CompareIgnoreCase1252(a.Nom, b.Nom) < 0;
    });
}

// Sorts the lines already gathered, without filtering again, which is enough when just the sort
// columns change.
void TrierListeResponsables() {
    if (!TR_EcnResponsable()) return;
    TrierLignesResponsables(gLignesEcnResponsable);
    if (gFicheEcnResponsable && VueRessourceCourante == kVueRessourceResponsables)
        gFicheEcnResponsable->ListeResponsables->DefinirNombreLignes(int(gLignesEcnResponsable.size()), 0, 0);
}

void ReconstruireListeResponsables() {
    // An inactive list is not rebuilt; code that changes guardians can call this without checking
    // first.
    if (!gFicheEcnResponsable || !gFicheEcnResponsable->Active) return;
    TFicheListeResponsables* f = gFicheEcnResponsable;
    // While this is set, CBUniquement1ErsRespClick returns at once, so no second rebuild starts
    // inside this one.
    f->Occupee = true;
    LongSet selection{};
    // Must precede the clearing of the lines: turning selected rows into references reads
    // gLignesEcnResponsable.
    SauverSelectionResponsables(selection);
    DefinirTableTriResponsables();
    if (FiltreClasseResponsables) {
        FiltrerResponsablesParClasse(f->ComboBoxClasses->currentIndex());
        // The class filter has just marked both ranks, so the marks of rank 2 are withdrawn after
        // it; in the opposite order the filter would put them back.
        if (f->CBUniquement1ErsResp->isChecked() && TR_EcnResponsable()) {
            ParcourirNumeros(TR_EcnResponsable(), [] {
                ModifierExtractionResponsable(false, 2);
                return false;
            });
        }
    }
    if (TR_EcnResponsable()) {
        ParcourirNumeros(TR_EcnResponsable(), [] {
            const Responsables& r = ResponsablesCourant();
            for (uint32_t rang = 1; rang <= 2; ++rang) {
                const BlocResponsable& b = r.R[rang - 1];
                // One record gives up to two lines, one for each guardian who has a name and an
                // extraction mark.
                if (b.Nom.Longueur && b.Extrait)
                    gLignesEcnResponsable.push_back({b.Nom.Texte(), b.Prenoms.Texte(), b.Adresse1.Texte(), StockageNumeroRecordCourant(TR_EcnResponsable()), rang, {}, {}});
            }
            return false;
        });
    }
    // The sort columns are read back from the list, which holds the user's latest choice, before
    // the keys are computed.
    gColonneTri[0] = f->ListeResponsables->LireColonneTri(1);
    gColonneTri[1] = f->ListeResponsables->LireColonneTri(2);
    TrierListeResponsables();
    // Comes after the sort, because LigneDe turns each reference into its final line number.
    RestaurerSelectionResponsables(selection);
    LongSetLiberer(selection);
    // Publishes the selection again, since guardians left out by the filter no longer have a line
    // to select.
    ChangerSelectionEcnResponsable();
    f->Occupee = false;
}

void SauverSelectionResponsables(LongSet& selection) {
    // While the lines are in place, the control holds the latest selection; at other times the
    // shared selection is copied. In both cases the caller has to free the set with
    // LongSetLiberer.
    if (gTableDefinie && gFicheEcnResponsable) {
        LongSetInitialiser(selection);
        for (uint32_t r : ElementsSelectionnes(*gFicheEcnResponsable->ListeResponsables, gLignesEcnResponsable.size(), ReferenceLigne)) LongSetAjouter(r, selection);
        return;
    }
    LongSetCopier(SelectionEcnResponsable().Ensemble(), selection);
}

void RestaurerSelectionResponsables(LongSet& selection) {
    if (gFicheEcnResponsable) SelectionnerElements(*gFicheEcnResponsable->ListeResponsables, selection, LigneDe);
}

void ToutSelectionnerResponsables() {
    if (!gFicheEcnResponsable) return;
    gFicheEcnResponsable->ListeResponsables->ViderSelection();
    // Bounded by the number of lines, so no row beyond the end is selected if more guardians are
    // marked than the list has gathered.
    const uint32_t n = std::min<uint32_t>(ResponsablesCompterExtraits(), uint32_t(gLignesEcnResponsable.size()));
    for (uint32_t r = 1; r <= n; ++r) gFicheEcnResponsable->ListeResponsables->SelectionnerLigne(int(r));
    ChangerSelectionEcnResponsable();
    ReconstruireListeResponsables();
}

void AfficherTitreResponsables() {
    if (!gFicheEcnResponsable) return;
    TFicheListeResponsables* f = gFicheEcnResponsable;
    // Lines shown over named guardians: 12 lines out of 340 give "12 / 340".
    const std::string compte = std::to_string(gLignesEcnResponsable.size()) + " / " + std::to_string(ResponsablesCompterNommes());
    const std::string plein = TraduireCle("TvlConstResponsables") + " : " + compte;
    const int place = f->LabelResponsables->Width();
    // The count alone replaces the full title when that would not fit. The label's width must
    // therefore be set beforehand, which is why DimensionnerListeResponsables calls this last.
    f->LabelResponsables->SetCaption(f->LabelResponsables->Canvas().TextWidth(plein) > place ? compte : plein);
    f->TitreSelectionListeResponsables->SetCaption(std::to_string(f->ListeResponsables->NombreLignesSelectionnees()));
}

// ---- SMS

namespace {
template <class F> uint32_t Compter(const std::vector<int>& lignes, F test) {
    uint32_t n = 0;
    if (!TR_EcnResponsable()) return n;
    TPositionSauvee garde(TR_EcnResponsable());
    for (int r : lignes) {
        // Lines out of range or whose record cannot be reached are skipped, so they count in none
        // of the three totals.
        if (r < 1 || size_t(r) > gLignesEcnResponsable.size() || !AllerAFiche(gLignesEcnResponsable[size_t(r) - 1].Responsables)) continue;
        const BlocResponsable& b = BlocEcnResponsable(gLignesEcnResponsable[size_t(r) - 1].Rang);
        // The test receives three facts: SMS accepted, number valid, number empty. The callers
        // below differ just by how they combine them.
        if (test(b.AutorisationSMS != 0, EstNumeroSMSValide(b.TelPortable.Texte()), b.TelPortable.Longueur == 0)) ++n;
    }
    return n;
}
} // namespace

uint32_t CompterResponsablesSMSValides(const std::vector<int>& l) {
    return Compter(l, [](bool sms, bool valide, bool) { return sms && valide; });
}
// A missing permission or an empty number is enough: a valid number without permission counts here
// and not among the valid ones.
uint32_t CompterResponsablesSansSMS(const std::vector<int>& l) {
    return Compter(l, [](bool sms, bool, bool vide) { return !sms || vide; });
}
uint32_t CompterResponsablesSMSInvalides(const std::vector<int>& l) {
    return Compter(l, [](bool sms, bool valide, bool) { return sms && !valide; });
}
void ExtraireResponsablesSMSInvalides(const std::vector<int>& lignes) {
    // The marks are withdrawn from everyone first, so that those left at the end are the invalid
    // numbers among the given lines.
    Extraire([](uint32_t) { return false; });
    if (!TR_EcnResponsable()) return;
    TPositionSauvee garde(TR_EcnResponsable());
    for (int r : lignes) {
        if (r < 1 || size_t(r) > gLignesEcnResponsable.size() || !AllerAFiche(gLignesEcnResponsable[size_t(r) - 1].Responsables)) continue;
        const uint32_t rang = gLignesEcnResponsable[size_t(r) - 1].Rang;
        const BlocResponsable& b = BlocEcnResponsable(rang);
        // Marks the one guardian concerned, not the whole record; the other keeps the mark
        // withdrawn above.
        if (b.AutorisationSMS && !EstNumeroSMSValide(b.TelPortable.Texte())) ModifierExtractionResponsable(true, rang);
    }
    // Switched off so that the next rebuild shows these marked guardians instead of applying the
    // class filter over them.
    FiltreClasseResponsables = false;
}

// ---- Textes des champs

std::string LireCiviliteResponsable(uint32_t rang) {
    return LibelleDe(UniteCivilites(), BlocEcnResponsable(rang).Civilite, [] { return CiviliteCourante().Libelle.Texte(); });
}
std::string LireNomResponsable(uint32_t rang) { return BlocEcnResponsable(rang).Nom.Texte(); }
std::string LirePrenomsResponsable(uint32_t rang) { return BlocEcnResponsable(rang).Prenoms.Texte(); }
std::string LireAdresse1Responsable(uint32_t rang) { return BlocEcnResponsable(rang).Adresse1.Texte(); }
std::string LireAdresse2Responsable(uint32_t rang) { return BlocEcnResponsable(rang).Adresse2.Texte(); }
std::string LireAdresse3Responsable(uint32_t rang) { return BlocEcnResponsable(rang).Adresse3.Texte(); }
std::string LireAdresse4Responsable(uint32_t rang) { return BlocEcnResponsable(rang).Adresse4.Texte(); }
std::string LireCodePostalResponsable(uint32_t rang) { return BlocEcnResponsable(rang).CodePostal.Texte(); }
std::string LireVilleResponsable(uint32_t rang) { return BlocEcnResponsable(rang).Ville.Texte(); }
std::string LirePaysResponsable(uint32_t rang) {
    return LibelleDe(UnitePays(), BlocEcnResponsable(rang).Pays, [] { return PaysCourant().Nom.Texte(); });
}
std::string LireTelFixeResponsable(uint32_t rang) { return BlocEcnResponsable(rang).TelFixe.Texte(); }
std::string LireTelPortableResponsable(uint32_t rang) { return BlocEcnResponsable(rang).TelPortable.Texte(); }
std::string LireTelBureauResponsable(uint32_t rang) { return BlocEcnResponsable(rang).TelBureau.Texte(); }
// The three formatted readers add the blanks for display; the plain ones above return the stored
// number.
std::string LireTelFixeFormateResponsable(uint32_t rang) { return EnPaires(BlocEcnResponsable(rang).TelFixe.Texte()); }
std::string LireTelPortableFormateResponsable(uint32_t rang) { return EnPaires(BlocEcnResponsable(rang).TelPortable.Texte()); }
std::string LireTelBureauFormateResponsable(uint32_t rang) { return EnPaires(BlocEcnResponsable(rang).TelBureau.Texte()); }
std::string LireEmailResponsable(uint32_t rang) { return BlocEcnResponsable(rang).Email.Texte(); }
bool AccepteEmailResponsable(uint32_t rang) { return BlocEcnResponsable(rang).AutorisationEmail != 0; }
std::string LireSituationResponsable(uint32_t rang) {
    return LibelleDe(UniteSituations(), BlocEcnResponsable(rang).Situation, [] { return SituationCourante().Libelle.Texte(); });
}
std::string LireCategorieResponsable(uint32_t rang) {
    return LibelleDe(UniteEnumerations(), BlocEcnResponsable(rang).CategorieSociale, [] { return EnumerationCourante().Libelle.Texte(); });
}
std::string LireMotDePasseAfficheResponsable(uint32_t rang) { return MotDePasseAfficheListeResponsable(rang); }
std::string LireLoginResponsable(uint32_t rang) { return LoginAfficheListeResponsable(rang); }
std::string LireLoginENTResponsable(uint32_t rang) { return LoginENTAfficheListeResponsable(rang); }

// The readers ending in Ligne take the guardian of the current line through SurLigne, and return
// an empty text, or false, when there is none.
std::string LireCiviliteResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireCiviliteResponsable(r); }, {}); }
std::string LireNomResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireNomResponsable(r); }, {}); }
std::string LirePrenomsResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LirePrenomsResponsable(r); }, {}); }
std::string LireAdresse1ResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireAdresse1Responsable(r); }, {}); }
std::string LireAdresse2ResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireAdresse2Responsable(r); }, {}); }
std::string LireAdresse3ResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireAdresse3Responsable(r); }, {}); }
std::string LireAdresse4ResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireAdresse4Responsable(r); }, {}); }
std::string LireCodePostalResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireCodePostalResponsable(r); }, {}); }
std::string LireVilleResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireVilleResponsable(r); }, {}); }
std::string LirePaysResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LirePaysResponsable(r); }, {}); }
std::string LireTelPortableResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireTelPortableResponsable(r); }, {}); }
std::string LireEmailResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LireEmailResponsable(r); }, {}); }
bool AccepteEmailResponsableLigne() { return SurLigne<bool>([](uint32_t r) { return AccepteEmailResponsable(r); }, false); }
bool EstDestinataireCourrierResponsableLigne() {
    return SurLigne<bool>([](uint32_t r) { return BlocEcnResponsable(r).DestinataireCourrier != 0; }, false);
}
std::string LireMotDePasseAfficheResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return MotDePasseAfficheListeResponsable(r); }, {}); }
std::string LireLoginResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LoginAfficheListeResponsable(r); }, {}); }
std::string LireLoginENTResponsableLigne() { return SurLigne<std::string>([](uint32_t r) { return LoginENTAfficheListeResponsable(r); }, {}); }

namespace {
// Les élèves dont la fiche des responsables est celle de la ligne courante, par numéro.
template <class F> void ParcourirEnfants(F f) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || gLigneCourante < 1 || size_t(gLigneCourante) > gLignesEcnResponsable.size()) return;
    const uint32_t fiche = gLignesEcnResponsable[size_t(gLigneCourante) - 1].Responsables;
    ParcourirNumeros(te, [&] {
        // Brothers and sisters share a record number, so one comparison finds them all. The
        // callback runs with the pupil current and may read EleveCourant().
        if (EleveCourant().Responsables == fiche) f();
        return false;
    });
}
} // namespace

std::string LireEnfantsResponsableLigne() {
    // The names are gathered first because the separator depends on which one comes last.
    std::vector<std::string> prenoms;
    ParcourirEnfants([&] { prenoms.push_back(EleveCourant().Prenom.Texte()); });
    std::string t;
    for (size_t i = 0; i < prenoms.size(); ++i) {
        // With three names, a comma precedes the second and the translated word precedes the
        // third; with two, the word alone joins them, and a single name stands bare.
        if (i > 0) t += i + 1 == prenoms.size() ? " " + TraduireCle("EcnResponsableEt") + " " : ", ";
        t += prenoms[i];
    }
    return t;
}

std::string LireAccesEnfantsResponsableLigne() {
    std::string t;
    ParcourirEnfants([&] {
        std::string bloc;
        LireIdentifiantsEleveCourant(bloc);
        t += bloc + "\r\n ";
    });
    return t;
}

// ---- La fiche

TFicheListeResponsables::TFicheListeResponsables(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeResponsables");
    PanelTitreResponsables = vcl::Child<TVyxPanel>(this, "PanelTitreResponsables");
    TitreSelectionListeResponsables = vcl::Child<TVyxPanel>(PanelTitreResponsables, "TitreSelectionListeResponsables")
            .Color(vcl::clHighlight);
    TitreSelectionListeResponsables->Font().SetStyle(vcl::fsBold);
    TitreSelectionListeResponsables->Font().SetColor(vcl::clWhite);
    TitreSelectionListeResponsables->SetCaption("0");
    SButtonEditerColonnesResponsables = vcl::Child<TVyxSpeedButton>(PanelTitreResponsables, "SButtonEditerColonnesResponsables");
    SButtonEditerColonnesResponsables->Flat = true;
    SButtonEditerColonnesResponsables->SetCaption("...");
    SButtonEditerColonnesResponsables->SetHint(TraduireCle("EcnResponsableHintPersonnaliserColonnes"));
    SButtonEditerColonnesResponsables->OnClick = [this](vcl::TObject*) { SButtonEditerColonnesResponsablesClick(); };
    TitreListeResponsables = vcl::Child<TVyxPanel>(PanelTitreResponsables, "TitreListeResponsables");
    LabelResponsables = vcl::Child<vcl::TLabel>(TitreListeResponsables, "LabelResponsables");
    LabelResponsables->Font().SetStyle(vcl::fsBold);
    // The width is fixed by DimensionnerListeResponsables. If the label grew with its caption,
    // AfficherTitreResponsables could not compare the text with the room available.
    LabelResponsables->SetAutoSize(false);
    LabelClasses = vcl::Child<vcl::TLabel>(TitreListeResponsables, "LabelClasses").Caption(TraduireCle("TvlConstClasses"));
    LabelClasses->SetAutoSize(false);
    ComboBoxClasses = vcl::Child<QComboBox>(TitreListeResponsables, "ComboBoxClasses");
    QFont gras = ComboBoxClasses->font();
    gras.setBold(true);
    ComboBoxClasses->setFont(gras);
    CBUniquement1ErsResp = new QCheckBox(win::ToQString(TraduireCle("EcnResponsableAfficherUniquementLesPremiersResponsables")),
                                         TitreListeResponsables);
    CBUniquement1ErsResp->setObjectName("CBUniquement1ErsResp");
    PanelFenetreResponsables = vcl::Child<TVyxPanel>(this, "PanelFenetreResponsables");
    PanelListeResponsables = vcl::Child<TVyxPanel>(PanelFenetreResponsables, "PanelListeResponsables");
    ListeResponsables = vcl::Child<TVyxSortedStringList>(PanelListeResponsables, "ListeResponsables");
    auto* l = ListeResponsables->Liste;
    l->Font().SetHeight(-13);
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->ShowVyxHint = true;
    l->ShowHint = true;
    l->SetScrollBars(TScrollStyle::ssBoth);
    // Two levels, matching the two entries of gColonneTri and the calls to LireColonneTri with 1
    // and 2.
    ListeResponsables->SetNombreTris(2);
    ListeResponsables->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        return AllerALigneResponsables(c.Y - ListeResponsables->Liste->FixedRows() + 1);
    };
    ListeResponsables->SurAvancer = [this](vcl::TObject*, TListCoord c) {
        return AllerALigneResponsables(c.Y - ListeResponsables->Liste->FixedRows() + 1);
    };
    // What is saved here is the position of the guardians table; gLigneCourante is not part of it.
    ListeResponsables->SurSauverPointeurs = [](vcl::TObject*) { UniteResponsables().SauverPosition(); };
    ListeResponsables->SurRestaurerPointeurs = [](vcl::TObject*) { UniteResponsables().RestaurerPosition(); };
    ListeResponsables->SurAfficherInfos = [](vcl::TObject*) { AfficherTitreResponsables(); };
    ListeResponsables->SurSelection = [](vcl::TObject*) { ChangerSelectionEcnResponsable(); };
    // Takes over the new sort columns before sorting, since the keys are computed from
    // gColonneTri.
    ListeResponsables->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        gColonneTri[0] = ListeResponsables->LireColonneTri(1);
        gColonneTri[1] = ListeResponsables->LireColonneTri(2);
        TrierListeResponsables();
    };
    ListeResponsables->SurParseur = [](vcl::TObject*, const std::string& texte) {
        // la première ligne dont le nom vient au texte tapé ou après
        const std::string cle = texte.substr(0, 25);
        int meilleure = 0;
        std::string vu;
        for (size_t i = 0; i < gLignesEcnResponsable.size(); ++i) {
            const std::string& n = gLignesEcnResponsable[i].Nom;
            // The list may be sorted on another column, so all lines are examined and the smallest
            // name not before the typed text wins. With Alba, Dune and Durand, typing "du" leads
            // to Dune; among equal names the first line is kept, because the second test is
            // strict.
            if (win::CompareIgnoreCase1252(n, cle) >= 0 && (meilleure == 0 || win::CompareIgnoreCase1252(n, vu) < 0)) {
                meilleure = int(i) + 1;
                vu = n;
            }
        }
        return meilleure > 0 ? meilleure : -1;
    };
    ListeResponsables->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        std::string t;
        if (gFicheEcnResponsable && gFicheEcnResponsable->ListeResponsables->NombreLignesSelectionnees() > 0) {
            // The first of the selected lines lends its name to the text; with no selection the
            // text stays empty.
            const int r = gFicheEcnResponsable->ListeResponsables->LigneSelectionnee(1);
            TPositionSauvee garde(TR_EcnResponsable());
            if (AllerALigneResponsables(r)) t = BlocEcnResponsable(gLignesEcnResponsable[size_t(r) - 1].Rang).Nom.Texte();
        }
        return t;
    };
    ListeResponsables->SurSuppression = [](vcl::TObject*) {
        // la touche Suppr et le menu arrivent ici même quand la liste est en lecture seule
        if (!gFicheEcnResponsable || !(gFicheEcnResponsable->ListeResponsables->Liste->VyxOptions() & AvecSuppression)) return;
        LongSet references{};
        // A copy is handed over, because the shared selection may change while the guardians in it
        // are being deleted.
        LongSetCopier(SelectionEcnResponsable().Ensemble(), references);
        SupprimerResponsablesSelection(references);
        LongSetLiberer(references);
        // Emptied before the rebuild, which would otherwise save the selected rows and restore
        // deleted guardians. The form is tested again since the deletion may have run other code.
        if (gFicheEcnResponsable) gFicheEcnResponsable->ListeResponsables->ViderSelection();
        ReconstruireListeResponsables();
    };
    // le texte entier d'une cellule de texte ou de téléphone trop étroite pour lui
    ListeResponsables->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState shift, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeResponsables, shift, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeResponsables->LireNomColonneAffichee(colonne);
            std::string texte;
            const int c = IndiceColonneEcnResponsable(nom);
            TPositionSauvee garde(TR_EcnResponsable());
            // Tick columns, identifiers, passwords, the civility and the country have no such
            // text.
            const bool avecInfo = (c >= 1 && c <= 8) || c == 10 || c == 11 || c == 13 || c == 14 || c == 15 || c == 16;
            if (avecInfo && AllerALigneResponsables(ligne)) texte = TexteColonneEcnResponsable(c, gLignesEcnResponsable[size_t(ligne) - 1].Rang, true);
            // Also set when the text is empty, which removes the hint left by the previous cell.
            ListeResponsables->Liste->SetHint(texte);
        });
    };
    ListeResponsables->OnColumnMoved = [this](vcl::TObject*, int, int) {
        DialoguesEcrans.MemoriserColonnesResponsables(*ListeResponsables);
    };
    ListeResponsables->SurTailleColonneChangee = [this](vcl::TObject*, int) {
        DialoguesEcrans.MemoriserColonnesResponsables(*ListeResponsables);
    };
    // Qt emits clicked and activated for the user's gestures and not for setChecked or
    // setCurrentIndex, so filling the controls from code does not start a filter.
    QObject::connect(CBUniquement1ErsResp, &QCheckBox::clicked, [this] { CBUniquement1ErsRespClick(); });
    QObject::connect(ComboBoxClasses, qOverload<int>(&QComboBox::activated), [this](int) { ComboBoxClassesChange(); });
}

TFicheListeResponsables::~TFicheListeResponsables() {
    // The shared pointer is cleared by the form it designates, so the functions that test it do
    // not reach a destroyed form.
    if (gFicheEcnResponsable == this) gFicheEcnResponsable = nullptr;
}

void TFicheListeResponsables::DeclarerColonnes() {
    auto* l = ListeResponsables;
    // This method runs at each display and after the choice of columns, so the former columns go
    // first.
    l->SupprimerColonnes();
    for (int c = 0; c < 24; ++c)
        l->AjouterColonne(kColonnesResponsables[c], kColonnesEcnResponsable[c].Largeur, TitreEcnResponsable(c), nullptr, CelluleEcnResponsable(c), Edition(c),
                          *kColonnesEcnResponsable[c].Hint ? TraduireCle(kColonnesEcnResponsable[c].Hint) : std::string());
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri1"));
    l->DefinirLibelleTri(2, TraduireCle("TvlConstTri2"));
    // A remembered sort column that the list no longer knows is replaced by the name, and for the
    // second level by the first names.
    l->DefinirColonneTri(1, l->LireNumeroColonne(gColonneTri[0]) > 0 ? gColonneTri[0] : std::string("ColResponsableNom"));
    l->DefinirColonneTri(2, l->LireNumeroColonne(gColonneTri[1]) > 0 ? gColonneTri[1] : std::string("ColResponsablePrenoms"));
    // Editing and deletion are offered to an administrator in modification mode on tab 1;
    // elsewhere the list allows multiple selection alone.
    const bool modifiable = EstAdministrateurEnModification() && OngletCourant == 1;
    auto* liste = l->Liste;
    liste->SetVyxOptions(modifiable ? (AvecMultiSelec | AvecSuppression | AvecModification) : AvecMultiSelec);
    // A grid needs at least one row besides its fixed ones, so the count is raised to 2 before the
    // title row is fixed.
    if (liste->RowCount() <= 1) liste->SetRowCount(2);
    liste->SetFixedRows(1);
    // les identifiants et les mots de passe restent à l'administration
    if (ModeEnseignant())
        for (const char* c : {"ColResponsableMotDePasse", "ColResponsableLogin", "ColResponsableLoginENT"}) l->AfficherColonneNommee(c, false);
    DialoguesEcrans.AppliquerColonnesResponsables(*l);
}

void TFicheListeResponsables::CBUniquement1ErsRespClick() {
    // Set while the list or its controls are being filled; reacting then would start a rebuild in
    // the middle of another.
    if (Occupee) return;
    FiltreClasseResponsables = false;
    FiltrerResponsablesParClasse(ComboBoxClasses->currentIndex());
    ReconstruireListeResponsables();
}

void TFicheListeResponsables::ComboBoxClassesChange() { CBUniquement1ErsRespClick(); }

void TFicheListeResponsables::SButtonEditerColonnesResponsablesClick() {
    // un clic pendant une saisie ne fait que la clore
    if (TerminerChampSaisieActif(false)) return;
    DialoguesEcrans.ChoisirColonnes();
    // Tested after the dialog, since a list no longer in place has nothing to redraw. Columns come
    // first, then the lines, then the size, which depends on the total width of the columns.
    if (Active) {
        DeclarerColonnes();
        ReconstruireListeResponsables();
        DimensionnerListeResponsables();
    }
}

bool AffecterCiviliteResponsablesSelection(QWidget* ancre) {
    uint32_t civilite = 0;
    // False when no dialog has been plugged in or when the user gives up; nothing has been changed
    // in either case.
    if (!DialoguesEcrans.ChoisirCivilite || !DialoguesEcrans.ChoisirCivilite(ancre, civilite)) return false;
    LongSet references{};
    // The references are copied first, because the rebuild that follows publishes the shared
    // selection again.
    LongSetCopier(SelectionEcnResponsable().Ensemble(), references);
    AffecterCiviliteResponsablesDuTableau(references, civilite);
    LongSetLiberer(references);
    ReconstruireListeResponsables();
    return true;
}

TFicheListeResponsables* FicheListeResponsables() { return gFicheEcnResponsable; }

ListeMontree ListeResponsablesMontree() {
    TFicheListeResponsables* f = gFicheEcnResponsable;
    // A form that exists but is not in place counts as no list at all.
    return LireListeMontree(f && f->Active ? f->ListeResponsables : nullptr);
}

void DisposerListeResponsables(QWidget* hote) {
    if (!hote) return;
    // Created once without an owner and reused at later displays; FinaliserListeResponsables
    // deletes it.
    if (!gFicheEcnResponsable) gFicheEcnResponsable = new TFicheListeResponsables();
    TFicheListeResponsables* f = gFicheEcnResponsable;
    // Both panels stay hidden while they are prepared and moved into the host, and are shown at
    // the end.
    f->PanelTitreResponsables->hide();
    f->PanelFenetreResponsables->hide();
    PatienterPendantProcedure(TraduireCle("EcnResponsableVeuillezPatienter"), [f] { f->DeclarerColonnes(); });
    f->LabelResponsables->Font().SetColor(OngletCourant == 12 ? vcl::clWhite : vcl::clBlack);
    const uint32_t couleur = CouleurOngletCourant();
    f->TitreListeResponsables->SetColor(couleur ? couleur : vcl::clBtnFace);
    f->PanelTitreResponsables->SetParent(hote);
    f->PanelFenetreResponsables->SetParent(hote);
    // "Toutes", puis les classes actives qui ne sont pas d'une année passée
    f->Occupee = true;
    f->ComboBoxClasses->clear();
    f->Classes.clear();
    // A teacher gets no entry for all classes, so position 0 is then their first class and the
    // filter below applies to it.
    if (!ModeEnseignant()) {
        f->ComboBoxClasses->addItem(win::ToQString(TraduireCle("TvlConstToutes")));
        f->Classes.push_back(0);
    }
    ClassesParcourirParNom(
        [](void* d) {
            auto* fiche = static_cast<TFicheListeResponsables*>(d);
            fiche->ComboBoxClasses->addItem(win::ToQString(ClasseCourante().Nom.Texte()));
            // Each name added to the drop-down list has its record number added here in the same
            // step, so a position means the same class in both.
            fiche->Classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
            return false;
        },
        f);
    int choix = 0;
    // The first class selected in the classes view becomes the starting choice; without a match,
    // position 0 is kept.
    const TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    if (classes.Nombre() > 0)
        for (size_t i = 0; i < f->Classes.size(); ++i)
            if (f->Classes[i] == classes.Premier()) choix = int(i);
    // With no entry at all, -1 leaves the drop-down list without a choice.
    f->ComboBoxClasses->setCurrentIndex(f->Classes.empty() ? -1 : choix);
    // la liste déroulante nomme une classe : la liste montre ses responsables, pas ceux de toutes
    if (size_t(choix) < f->Classes.size() && f->Classes[size_t(choix)] != 0) FiltrerResponsablesParClasse(choix);
    f->Occupee = false;
    // Must precede DimensionnerListeResponsables, which does nothing for an inactive list. The
    // lines are not gathered here: that is left to the shell's Actualiser callback.
    f->Active = true;
    f->PanelTitreResponsables->show();
    f->PanelFenetreResponsables->show();
    DimensionnerListeResponsables();
}

void RetirerListeResponsables() {
    if (!gFicheEcnResponsable) return;
    for (TVyxPanel* p : {gFicheEcnResponsable->PanelTitreResponsables, gFicheEcnResponsable->PanelFenetreResponsables}) {
        p->hide();
        // The panels return to the form because a Qt parent destroys its children: left in the
        // host, they would disappear with it while the form still points to them.
        p->SetParent(gFicheEcnResponsable);
    }
    gFicheEcnResponsable->Active = false;
    LibererTableTriResponsables();
}

void DimensionnerListeResponsables() {
    TFicheListeResponsables* f = gFicheEcnResponsable;
    // Resizing may be asked for at a moment when another view occupies the window; nothing is
    // placed then.
    if (!f || !f->Active || VueRessourceCourante != kVueRessourceResponsables) return;
    QWidget* hote = f->PanelFenetreResponsables->parentWidget();
    if (!hote) return;
    const int W = hote->width(), H = hote->height();
    // la police et la hauteur des lignes suivent la classe de taille de la fenêtre
    if (DispositionFenetrePrincipale) {
        const int classe = DispositionFenetrePrincipale->ClasseLargeur;
        auto* liste = f->ListeResponsables->Liste;
        liste->Font().SetSize(TaillePoliceListe(classe));
        // The canvas has its own font, used by the painting callbacks, so it is set along with
        // that of the list.
        liste->Canvas().Font.SetSize(TaillePoliceListe(classe));
        liste->SetDefaultRowHeight(HauteurLigneListe(DispositionFenetrePrincipale->ClasseHauteur));
    }
    const int lt = std::max(0, W - 10);
    // le filtre des classes (libellé, liste, case) à droite du titre quand il tient, sinon sur une
    // seconde ligne : serrés, la liste des classes recouvrait la case
    const bool bouton = OngletCourant == 1 || OngletCourant == 8;
    // The selection counter takes 40 pixels from x = 1 and the button 20 more, hence 61 with the
    // button and 41 without.
    const int gaucheTitre = bouton ? 61 : 41;
    const int largeurLibelle = f->LabelClasses->Canvas().TextWidth(f->LabelClasses->Caption()) + 6;
    const int largeurCase = f->CBUniquement1ErsResp->sizeHint().width() + 4;
    // Label, a drop-down list of 130, a gap of 6 and the box. With a label of 60 and a box of 200
    // this makes 396.
    const int largeurFiltre = largeurLibelle + 130 + 6 + largeurCase;
    // With the button and a filter of 396, lt = 600 leaves 538, enough for 396 + 120, so one row
    // is used. lt = 500 leaves 438: the filter goes to a second row.
    const bool deuxLignes = lt - gaucheTitre - 1 < largeurFiltre + kLargeurTitreMin;
    // trop étroit même seul sur sa ligne : la case passe sur une troisième
    const bool troisLignes = deuxLignes && lt - gaucheTitre - 1 < largeurFiltre + 8;
    // Twenty pixels per row. Continuing the example, lt = 450 leaves 388, less than 396 + 8, so
    // three rows and a height of 60.
    const int hauteurTitre = troisLignes ? 60 : deuxLignes ? 40 : 20;
    f->PanelTitreResponsables->SetBounds(5, 5, lt, hauteurTitre);
    f->TitreSelectionListeResponsables->SetBounds(1, 1, 40, hauteurTitre - 2);
    // le bouton des colonnes, dans les onglets des données et des courriers
    f->SButtonEditerColonnesResponsables->SetVisible(bouton);
    if (bouton) f->SButtonEditerColonnesResponsables->SetBounds(41, 1, 20, 18);
    const int gauche = gaucheTitre;
    f->TitreListeResponsables->SetBounds(gauche, 1, std::max(0, lt - gauche - 1), hauteurTitre - 2);
    const int reste = std::max(0, lt - gauche - 1);
    // le filtre depuis le bord droit, ou depuis la gauche de la seconde ligne
    const int yFiltre = deuxLignes ? 19 : 0;
    // On one row the filter ends 2 pixels before the right edge: 538 - 396 - 2 = 140, which leaves
    // the title a width of 132.
    const int xFiltre = deuxLignes ? 4 : std::max(0, reste - largeurFiltre - 2);
    f->LabelResponsables->SetBounds(4, 1, std::max(0, deuxLignes ? reste - 8 : xFiltre - 8), 16);
    f->LabelClasses->SetBounds(xFiltre, yFiltre + 1, largeurLibelle, 16);
    f->ComboBoxClasses->setGeometry(xFiltre + largeurLibelle, yFiltre, 130, 18);
    if (troisLignes) f->CBUniquement1ErsResp->setGeometry(xFiltre, yFiltre + 20, largeurCase, 18);
    else f->CBUniquement1ErsResp->setGeometry(xFiltre + largeurLibelle + 136, yFiltre, largeurCase, 18);
    // The list is no wider than its columns plus 24 pixels, and no wider than the room in the
    // host.
    const int largeur = std::min(lt, f->ListeResponsables->CalculerLargeurTotale() + 24);
    // The 15 pixels are 5 above the title, 5 below it and 5 under the list.
    const int hauteur = std::max(0, H - 15 - hauteurTitre);
    if (largeur <= 0) {
        f->PanelFenetreResponsables->SetBounds(0, 0, 0, H);
    } else {
        f->PanelFenetreResponsables->SetBounds(5, 10 + hauteurTitre, largeur, hauteur);
        f->PanelListeResponsables->SetBounds(0, 0, largeur, hauteur);
        f->ListeResponsables->SetBounds(1, 1, std::max(0, largeur - 2), std::max(0, hauteur - 4));
    }
    AfficherTitreResponsables();
}

// Registers the view, its commands and its closing with the shell. The callbacks capture nothing
// and look up the form when they run, so this can be called before the form exists.
void InscrireListeResponsables() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { DisposerListeResponsables(hote); };
    v.Desactiver = [] { RetirerListeResponsables(); };
    v.Actualiser = [](int32_t) { ReconstruireListeResponsables(); };
    v.Redimensionner = [] { DimensionnerListeResponsables(); };
    v.MemoriserSelection = [](LongSet& s) { SauverSelectionResponsables(s); };
    v.RestaurerSelection = [](const LongSet& s) {
        // The shell passes a constant set, whereas RestaurerSelectionResponsables takes one it may
        // modify, hence the copy and its release.
        LongSet copie{};
        LongSetCopier(s, copie);
        RestaurerSelectionResponsables(copie);
        LongSetLiberer(copie);
    };
    PersonnesDonnees.SelectionResponsables = [] {
        LongSet s{};
        SauverSelectionResponsables(s);
        std::vector<uint32_t> references;
        // A LongSet is read from 1 to Nombre. The numbers go into a vector so that the caller has
        // no set to free.
        for (uint32_t i = 1; i <= s.Nombre; ++i) references.push_back(s[i]);
        LongSetLiberer(s);
        return references;
    };
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterVueRessource(kVueRessourceResponsables, v);
    r.AjouterFermetureVues([] { FinaliserListeResponsables(); });
    r.AjouterRepondeur("CmdToutSelectionner", {"ListeResponsables", [] { return VueRessourceCourante == kVueRessourceResponsables; },
                                               [](int32_t) { ToutSelectionnerResponsables(); }});
    r.AjouterRepondeur("CmdSupprimerSelection",
                       {"ListeResponsables", [] { return VueRessourceCourante == kVueRessourceResponsables && SelectionEcnResponsable().Nombre() > 0; },
                        [](int32_t) {
                            // The command goes through the list's own callback, so the test on the
                            // right to delete stays in a single place.
                            if (gFicheEcnResponsable && gFicheEcnResponsable->ListeResponsables->SurSuppression) gFicheEcnResponsable->ListeResponsables->SurSuppression(nullptr);
                        }});
    // Une civilité pour les responsables choisis : la liste montrée, modifiable, et un choix.
    TCommandeCoquille civilite;
    civilite.Id = "CmdAffecterCiviliteResponsables";
    civilite.Libelle = "EcnResponsableCmdAffecterCivilite";
    civilite.Menu = "MenuEdition";
    civilite.Ordre = 26;
    // A bit mask with one bit per tab number: the command belongs to the data tab alone.
    civilite.Onglets = 1u << kOngletDonnees;
    civilite.Executer = [](int32_t) {
        if (gFicheEcnResponsable) AffecterCiviliteResponsablesSelection(gFicheEcnResponsable->ListeResponsables->Liste->Client());
    };
    // The same conditions that let the command work: a list in place and in view, editable, with
    // at least one guardian selected.
    civilite.Active = [] {
        return gFicheEcnResponsable && gFicheEcnResponsable->Active && VueRessourceCourante == kVueRessourceResponsables &&
               (gFicheEcnResponsable->ListeResponsables->Liste->VyxOptions() & AvecModification) && SelectionEcnResponsable().Nombre() > 0;
    };
    r.AjouterCommande(civilite);
}

void FinaliserListeResponsables() {
    // The lines and the form go together. The filter and the sort are also reset, because these
    // variables outlive the form and would carry over to the next one.
    LibererTableTriResponsables();
    delete gFicheEcnResponsable;
    gFicheEcnResponsable = nullptr;
    FiltreClasseResponsables = false;
    gColonneTri[0] = "ColResponsableNom";
    gColonneTri[1] = "ColResponsablePrenoms";
}

} // namespace tvl
