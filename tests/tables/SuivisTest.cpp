// The follow-up categories and the follow-ups: their records as every base version wrote them, the
// built-in categories, the one empty follow-up a fact may have, and what follows a fact's deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "OctetsHex.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCategorieSuivi.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlEvenementEleve.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/viescolaire/TvlTypeEvenement.h"

using namespace tvl;

namespace {

using essai::Disque;

// Places an eight-byte double at offset a and hands the writer back. EcrireLayoutSuivi calls it
// for the two dates, whose offsets change with the layout.
Disque& ReelSuivi(Disque& d, size_t a, double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return d.Octets(a, o);
}

// The fixture builds one small base whose idents the hand-written records below rely on: meal
// absence 1, sending action 1, answer action 2, SMS template 2, letter templates 77 and 78. The
// members hold record numbers, not idents. A record on disk names its target by ident and the
// loaded one by number, so a test writes 1 on disk and expects repas in memory. Adding or
// reordering creations in SetUp shifts those idents and breaks the byte comparisons.
class Suivis_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // The loader picks the record layout from this global, so it needs a value before a test
        // loads follow-ups. Tests that change it to read an older layout set it themselves.
        VersionFichierLu = {9, 0, 1, 6};
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = NumeroCourant(UniteEleves());
        // Creating the absence also creates one empty follow-up for it. The tests count on that: a
        // fresh fixture already holds one follow-up of repas.
        ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, kJour));
        repas = NumeroCourant(UniteAbsencesRepas());
        ASSERT_TRUE(ActionDeSuiviCreer("Appel", "A", 1));
        // Works on the current record, here the action just created, so it must come before
        // "Rappel" is created. This call is what sets envoi apart from reponse, which the
        // conversion test at the end depends on.
        ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        envoi = NumeroCourant(UniteActionsDeSuivi());
        ASSERT_TRUE(ActionDeSuiviCreer("Rappel", "R", 2));
        reponse = NumeroCourant(UniteActionsDeSuivi());
        ASSERT_TRUE(CreerSMSType("un", 1, 0, "t"));
        ASSERT_TRUE(CreerSMSType("deux", 1, 0, "t"));
        // Taken after the second creation, so sms is the template of ident 2, the value the
        // follow-up records carry on disk.
        sms = NumeroCourant(UniteSMSTypes());
        // two letter templates, as a base holds them: idents 77 and 78
        std::vector<uint8_t> lettres = Disque(312).U32(0, 77).Chaine(4, "Convocation");
        const std::vector<uint8_t> seconde = Disque(312).U32(0, 78).Chaine(4, "Relance");
        // The two 312-byte records are laid end to end, and the count of 2 given to the loader
        // must match them.
        lettres.insert(lettres.end(), seconde.begin(), seconde.end());
        FluxBaseMemoire flux(lettres);
        LettresTypesCharger(flux, 2);
        LettresTypesAjusterDernierIdent();
        ASSERT_TRUE(TrouverLettreTypeParIdent(78));
        // TrouverLettreTypeParIdent has just made ident 78 the current record. What is kept is its
        // record number, the form in which Suivi holds its letter template.
        lettre78 = NumeroCourant(UniteLettresTypes());
    }
    void TearDown() override {
        // The version is a global that outlives the fixture, so it is reset here rather than left
        // for the next test.
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    // A day number; the fraction of a date is the time of day, so kJour + 0.5 is noon.
    static constexpr double kJour = 46300;
    uint32_t eleve = 0, repas = 0, envoi = 0, reponse = 0, sms = 0, lettre78 = 0;
};

// ---------------------------------------------------------------- categories

TEST_F(Suivis_, CategoriesOctetsLusPuisEcrits) {
    CategoriesSuiviDefinirTable();
    const std::vector<uint8_t> disque = Disque(52).U32(0, 6).Chaine(4, "Sant\xE9 scolaire").U32(48, 0x00CC99FF);
    std::vector<uint8_t> lu = disque;
    // Byte 46 lies between the label and the colour at 48. It is dirtied in the input alone, so
    // the comparison with disque further down expects a zero there after rewriting.
    lu[46] = 0x5A; // the padding is not kept
    FluxBaseMemoire flux(lu);
    CategoriesSuiviCharger(flux, 1);
    ASSERT_TRUE(CategorieSuiviTrouverParIdent(6));
    EXPECT_EQ(CategorieSuiviCourante().Libelle.Texte(), "Sant\xE9 scolaire");
    EXPECT_EQ(CategorieSuiviCourante().Couleur, 0x00CC99FFu);
    FluxBaseMemoire sortie;
    CategoriesSuiviEnregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), disque);
    EXPECT_EQ(CategoriesSuiviTailleFichier(), 52u);
    // The table is defined anew before the short read, so the zero count at the end does not
    // depend on category 6 loaded above.
    CategoriesSuiviDefinirTable();
    // One byte is missing, 51 instead of 52. The load must throw and must not leave a half-read
    // category behind.
    FluxBaseMemoire court(std::vector<uint8_t>(disque.begin(), disque.end() - 1));
    EXPECT_THROW(CategoriesSuiviCharger(court, 1), EChargementBase);
    EXPECT_EQ(CategoriesSuiviNombre(), 0u);
}

// The built-in categories come once with their colours; a label already there in another case keeps
// its own colour and blocks the built-in one.
TEST_F(Suivis_, CategoriesParDefautUneFoisSansCasse) {
    CategoriesSuiviDefinirTable();
    const std::string sante = TraduireCle("TvlCategorieSuiviPSante");
    std::string majuscules = sante;
    // Raises the ASCII letters alone; a byte such as 0xE9 is left as it is. The two labels then
    // differ by nothing but the case of plain letters.
    for (char& c : majuscules) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    ASSERT_TRUE(CreerCategorieSuivi(majuscules));
    // Called twice on purpose. The four expected below are the capitals label plus the three other
    // built-in ones; a case-sensitive check would give five, and a second call that created again
    // would give more.
    CreerCategoriesSuiviParDefaut();
    CreerCategoriesSuiviParDefaut();
    EXPECT_EQ(CategoriesSuiviNombre(), 4u);
    const struct {
        const char* Cle;
        std::string Libelle;
        uint32_t Couleur;
    } cas[] = {{"TvlCategorieSuiviPFamilial", TraduireCle("TvlCategorieSuiviPFamilial"), 0x0099FF99},
               {"TvlCategorieSuiviPSante", majuscules, kCouleurCategorieSuiviNeuve},
               {"TvlCategorieSuiviPComportement", TraduireCle("TvlCategorieSuiviPComportement"), 0x00FFCC99},
               {"TvlCategorieSuiviPSanction", TraduireCle("TvlCategorieSuiviPSanction"), kCouleurCategorieSuiviNeuve}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cle);
        // The search uses the translated label in its normal case, yet for the health category it
        // must return the capitals row, with the colour given to a new category instead of the
        // built-in one.
        ASSERT_TRUE(TrouverCategorieSuiviParLibelle(TraduireCle(c.Cle)));
        EXPECT_EQ(CategorieSuiviCourante().Libelle.Texte(), c.Libelle);
        EXPECT_EQ(CategorieSuiviCourante().Couleur, c.Couleur);
    }
    const uint32_t compteur = UniteCategoriesSuivi().Compteur();
    EXPECT_FALSE(CreerCategorieSuivi(sante));
    EXPECT_EQ(UniteCategoriesSuivi().Compteur(), compteur) << "the refused ident is given back";
}

// ---------------------------------------------------------------- follow-up records

// The follow-up every layout describes: ident 7 of the meal absence of ident 1, a letter template of
// ident 77 (its table not kept by this base: the ident stays as it came), the SMS template of ident 2,
// the sending action of ident 1, the reception action of ident 2.
struct LayoutSuivi {
    const char* Nom;
    // Put into VersionFichierLu before loading, which is how the loader is led to this layout.
    VersionFichier Version;
    // Bytes of one record in this layout: 136 in the oldest one listed, 200 in the current one.
    size_t Taille;
    // offsets; -1: the layout has no such field
    int Reference, Ancienne, Lettre, SMS, Genre, Commentaire, Deploye, Action, Agent, Date, Interlocuteur, ActionR, DateR,
        InterlocuteurR, Fichier;
};

// Builds the same follow-up in whichever layout is given, so one function supplies both the input
// of an old version and the output expected after rewriting. A field whose offset is -1 is skipped
// and its bytes stay zero.
std::vector<uint8_t> EcrireLayoutSuivi(const LayoutSuivi& l) {
    Disque d(l.Taille);
    d.U32(0, 7);
    d.U32(size_t(l.Reference), 1);
    d.Chaine(size_t(l.Ancienne), "Convocation");
    // The test must come before the cast: -1 turned into size_t would be a huge offset, far
    // outside the record.
    if (l.Lettre >= 0) d.U32(size_t(l.Lettre), 77);
    if (l.SMS >= 0) d.U32(size_t(l.SMS), 2);
    d.Octet(size_t(l.Genre), kSuiviAbsenceRepas);
    d.Chaine(size_t(l.Commentaire), "Appel du soir");
    // Two flag bytes side by side, at 96 and 97 in the current layout; the table stores the offset
    // of the first one.
    d.Octet(size_t(l.Deploye), 1).Octet(size_t(l.Deploye + 1), 1);
    d.U32(size_t(l.Action), 1);
    ReelSuivi(d, size_t(l.Date), 46301.5);
    d.Chaine(size_t(l.Interlocuteur), "M. Durand");
    // The reception action, its date and its contact exist together or not at all, so the offset
    // of the action decides for all three.
    if (l.ActionR >= 0) {
        d.U32(size_t(l.ActionR), 2);
        ReelSuivi(d, size_t(l.DateR), 46302.25);
        d.Chaine(size_t(l.InterlocuteurR), "Mme Durand");
    }
    if (l.Fichier >= 0) d.Chaine(size_t(l.Fichier), "L1.doc");
    return d;
}

const LayoutSuivi kLayoutE{"E", {9, 0, 1, 6}, 200, 4, 8, 36, 40, 44, 45, 96, 104, 108, 112, 120, 144, 152, 160, 184};
// Four of the five layouts, newest first. Y is E without the file name at 184, hence 184 bytes
// instead of 200. X and A also order their fields differently: the action sits at 8 and the old
// letter text at 16. The fifth layout is looked up and decoded directly at the end of the test.
const LayoutSuivi kLayoutsSuivi[] = {
    kLayoutE,
    {"Y", {6, 0, 2, 0}, 184, 4, 8, 36, 40, 44, 45, 96, 104, 108, 112, 120, 144, 152, 160, -1},
    {"X", {5, 0, 2, 0}, 184, 4, 16, 44, -1, 48, 85, 136, 8, 12, 56, 64, 144, 152, 160, -1},
    {"A", {4, 5, 0, 0}, 136, 4, 16, -1, -1, 41, 77, 128, 8, 12, 48, 56, -1, -1, -1, -1},
};

// Each version's layout read from the base, then written as the current one: what the older layout
// lacked is empty.
TEST_F(Suivis_, CinqDispositionsLuesPuisEcrites) {
    for (const LayoutSuivi& l : kLayoutsSuivi) {
        SCOPED_TRACE(l.Nom);
        SuivisDefinirTable();
        VersionFichierLu = l.Version;
        FluxBaseMemoire flux(EcrireLayoutSuivi(l));
        SuivisCharger(flux, 1);
        ASSERT_TRUE(SuivisTrouverParIdent(7));
        const Suivi& r = SuiviCourant();
        // The disk holds ident 1; loading must have turned it into the record number of the meal
        // absence. The action and SMS checks below follow the same rule.
        EXPECT_EQ(r.Reference, repas);
        EXPECT_EQ(r.ActionEnvoi, envoi);
        EXPECT_EQ(r.ActionReception, l.ActionR >= 0 ? reponse : 0u);
        EXPECT_EQ(r.SMSType, l.SMS >= 0 ? sms : 0u);
        EXPECT_EQ(r.Commentaire.Texte(), "Appel du soir");
        // Back to the current version before saving, since the bytes are compared with the
        // 200-byte layout whatever version was read.
        VersionFichierLu = {9, 0, 1, 6};
        FluxBaseMemoire sortie;
        SuivisEnregistrer(sortie, nullptr);
        // The expected bytes start from the current layout, then lose what the source lacked. For
        // A, the letter, SMS, reception and file offsets become -1, so EcrireLayoutSuivi leaves
        // zeros at 36, 40, 144 to 183 and from 184 on.
        LayoutSuivi attendu = kLayoutE;
        if (l.Lettre < 0) attendu.Lettre = -1;
        if (l.SMS < 0) attendu.SMS = -1;
        if (l.ActionR < 0) attendu.ActionR = attendu.DateR = attendu.InterlocuteurR = -1;
        if (l.Fichier < 0) attendu.Fichier = -1;
        EXPECT_EQ(sortie.Octets(), EcrireLayoutSuivi(attendu));
        EXPECT_EQ(SuivisTailleFichier(), 200u);
    }
    // Per-table files of 5.0.3 to 6.0.0, read in the compatibility mode: the SMS template, no
    // reception part.
    const DispositionDisque* c = nullptr;
    // This layout is found by the version it starts from, 5.x.3, and its decoder is called
    // directly rather than through SuivisCharger.
    for (const DispositionDisque& d : UniteSuivis().Description().Dispositions)
        if (d.Depuis.Majeure == 5 && d.Depuis.Revision == 3) c = &d;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Taille, 184u);
    // Compared with X, an SMS ident sits at 48 and pushes the kind to 52, while the comment stays
    // at 85 and the flag at 136. The kind written as 3 must read back as kSuiviAbsenceRepas.
    const std::vector<uint8_t> disqueC = Disque(184).U32(0, 9).U32(4, 1).U32(8, 1).Chaine(16, "Vieille").U32(48, 2).Octet(52, 3).Chaine(85, "Note").Octet(136, 1);
    Suivi r;
    // Emptied before decoding, so the zero expected for ActionReception does not rest on what r
    // held before.
    SuiviVider(r);
    ASSERT_TRUE(c->Decoder(disqueC.data(), &r, UniteSuivis().Description()));
    EXPECT_EQ(r.Ident, 9u);
    EXPECT_EQ(r.Genre, kSuiviAbsenceRepas);
    EXPECT_EQ(r.Reference, repas);
    EXPECT_EQ(r.ActionEnvoi, envoi);
    EXPECT_EQ(r.SMSType, sms);
    EXPECT_EQ(r.AncienneLettre.Texte(), "Vieille");
    EXPECT_EQ(r.Commentaire.Texte(), "Note");
    EXPECT_EQ(r.Deploye, 1);
    EXPECT_EQ(r.ActionReception, 0u);
    // A record cut short refuses the load and keeps nothing.
    SuivisDefinirTable();
    const std::vector<uint8_t> e = EcrireLayoutSuivi(kLayoutE);
    FluxBaseMemoire court(std::vector<uint8_t>(e.begin(), e.end() - 1));
    EXPECT_THROW(SuivisCharger(court, 1), EChargementBase);
    EXPECT_EQ(SuivisNombre(), 0u);
}

// Through a merge's correspondence: what it maps is taken, what it does not becomes none.
TEST_F(Suivis_, ReferencesParLaCorrespondance) {
    SuivisDefinirTable();
    // Declared before the hooks are replaced: the lambdas below stand for a merge and must not
    // stay in place for other tests.
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    FichierBaseDonnees.CorrespondanceIdentExiste = [] { return true; };
    // Receives the tag of the target table and the ident read, rewrites the ident in place and
    // tells whether it was mapped. The comma expression assigns first and then returns true, so 40
    // under ".ABR" becomes 1.
    FichierBaseDonnees.TraduireIdentImporte = [](const std::string& tag, uint32_t& ident) {
        if (tag == ".ABR" && ident == 40) return ident = 1, true;
        if (tag == ".ADS" && ident == 41) return ident = 2, true;
        if (tag == ".LTY" && ident == 77) return ident = 78, true;
        return false;
    };
    // The idents are chosen to tell translation from plain lookup. SMS ident 2 exists in the base
    // but is not mapped, so it must become 0 and not fall back on the local template. Letter ident
    // 77 exists too, yet must end as 78.
    std::vector<uint8_t> d = Disque(200).U32(0, 3).U32(4, 40).U32(36, 77).U32(40, 2).Octet(44, 3).U32(104, 41).U32(144, 99);
    FluxBaseMemoire flux(d);
    SuivisCharger(flux, 1);
    ASSERT_TRUE(SuivisTrouverParIdent(3));
    EXPECT_EQ(SuiviCourant().Reference, repas);
    EXPECT_EQ(SuiviCourant().ActionEnvoi, reponse);
    EXPECT_EQ(SuiviCourant().LettreType, lettre78) << "a letter template's ident, translated";
    EXPECT_EQ(SuiviCourant().SMSType, 0u) << "unmapped";
    EXPECT_EQ(SuiviCourant().ActionReception, 0u);
}

// ---------------------------------------------------------------- one empty follow-up a fact

TEST_F(Suivis_, UnSeulSuiviVideParFaitEtLePremier) {
    ASSERT_EQ(SuivisDuFait(kSuiviAbsenceRepas, repas).size(), 1u) << "made with its fact";
    Suivi base;
    SuiviVider(base);
    base.Genre = kSuiviAbsenceRepas;
    base.Reference = repas;
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), SuivisDuFait(kSuiviAbsenceRepas, repas).front()));
    // The cases run in order and build on one another: the capitals comment is refused because
    // "rappeler" was created just before it. The function pointers cannot capture, so the sending
    // action is passed as an argument.
    const struct {
        const char* Nom;
        void (*Changer)(Suivi&, uint32_t envoi);
        bool Cree;
    } cas[] = {
        {"a second empty one", [](Suivi&, uint32_t) {}, false},
        {"a comment", [](Suivi& r, uint32_t) { r.Commentaire.Affecter("rappeler"); }, true},
        {"the same comment in capitals", [](Suivi& r, uint32_t) { r.Commentaire.Affecter("RAPPELER"); }, false},
        {"another comment", [](Suivi& r, uint32_t) { r.Commentaire.Affecter("rappel fait"); }, true},
        {"a sending action", [](Suivi& r, uint32_t a) { r.ActionEnvoi = a; }, true},
        {"an action the base lacks", [](Suivi& r, uint32_t) { r.ActionEnvoi = 999; }, false},
        {"a fact the base lacks", [](Suivi& r, uint32_t) { r.Reference = 999; }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case starts again from the empty follow-up, so it differs from it by its own change
        // alone.
        Suivi r = base;
        c.Changer(r, envoi);
        const uint32_t compteur = UniteSuivis().Compteur();
        EXPECT_EQ(CreerSuivi(r), c.Cree);
        if (!c.Cree) {
            // A refused creation must not use up an ident, so the counter is back where it was.
            EXPECT_EQ(UniteSuivis().Compteur(), compteur);
        }
    }
    const std::vector<uint32_t> ordre = SuivisDuFait(kSuiviAbsenceRepas, repas);
    // The one made with the fact, plus the three accepted cases: two comments and a sending
    // action.
    ASSERT_EQ(ordre.size(), 4u);
    const auto premier = LireEnregistrement<Suivi>(ordre.front());
    ASSERT_TRUE(premier);
    EXPECT_FALSE(SuiviEstTraite(*premier));
    EXPECT_EQ(premier->Commentaire.Longueur, 0) << "the empty one sorts first";
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsencesRepas().Table(), repas));
    EXPECT_EQ(AbsenceRepasCompterSuivis(), 4u);
    EXPECT_EQ(AbsenceRepasCompterSuivisActifs(), 1u);
    // The search reads its key from the current record buffer, so kind and fact are written there
    // first. It must then land on the empty follow-up, first in order.
    SuiviCourant().Genre = kSuiviAbsenceRepas;
    SuiviCourant().Reference = repas;
    EXPECT_TRUE(SuiviChercherPremier());
    EXPECT_EQ(NumeroCourant(UniteSuivis()), ordre.front());
}

// The fact's deletion takes its follow-ups, by its own routine or as a table emptied whole.
TEST_F(Suivis_, LeFaitSupprimeEmporteSesSuivis) {
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 2, kJour + 1));
    const uint32_t autre = NumeroCourant(UniteAbsencesRepas());
    Suivi r;
    SuiviVider(r);
    r.Genre = kSuiviAbsenceRepas;
    r.Reference = repas;
    r.ActionEnvoi = envoi;
    ASSERT_TRUE(CreerSuivi(r));
    // One made with each of the two absences, plus the one just created with a sending action.
    ASSERT_EQ(SuivisNombre(), 3u);
    // SupprimerAbsenceRepas takes no argument and deletes the current absence, so the table must
    // be placed on repas first. Creating the second absence had moved it.
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsencesRepas().Table(), repas));
    SupprimerAbsenceRepas();
    EXPECT_EQ(SuivisNombre(), 1u);
    EXPECT_EQ(SuivisDuFait(kSuiviAbsenceRepas, autre).size(), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsencesRepas().Table(), autre));
    // The second absence is removed through the table unit, not through SupprimerAbsenceRepas, and
    // its follow-up must disappear all the same.
    ASSERT_TRUE(UniteAbsencesRepas().Supprimer(UniteAbsencesRepas().Commande(3, 0)));
    EXPECT_EQ(SuivisNombre(), 0u);
}

// The follow-ups hold back the actions they name and let a staff member go; the letter template's
// removal empties the letter file, and a staff member the base lacks is refused.
TEST_F(Suivis_, ChampsEtReferencesTenues) {
    // The field setters below change the current follow-up, so this placement decides which record
    // they touch.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), SuivisDuFait(kSuiviAbsenceRepas, repas).front()));
    ASSERT_TRUE(ModifierActionReponseSuivi(reponse));
    EXPECT_FALSE(ModifierActionSuivi(999));
    EXPECT_FALSE(ModifierAgentSuivi(999));
    EXPECT_FALSE(ModifierLettreTypeSuivi(5)) << "no such template";
    ASSERT_TRUE(ModifierLettreTypeSuivi(lettre78));
    Suivi r = SuiviCourant();
    r.FichierLettre.Affecter("L5.doc");
    ASSERT_TRUE(ModifierSuivi(r));
    // Number 0 means no template. Taking the template away must also clear "L5.doc", which was set
    // just above for that reason.
    ASSERT_TRUE(ModifierLettreTypeSuivi(0));
    EXPECT_EQ(SuiviCourant().LettreType, 0u);
    EXPECT_EQ(SuiviCourant().FichierLettre.Longueur, 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteActionsDeSuivi().Table(), reponse));
    EXPECT_TRUE(ActionDeSuiviEstUtilisee());
    // No follow-up names envoi at this point, whereas reponse is held by the reception part set at
    // the start; the two checks show both answers.
    ASSERT_TRUE(StockageAllerAuRecord(UniteActionsDeSuivi().Table(), envoi));
    EXPECT_FALSE(ActionDeSuiviEstUtilisee());
    // A staff member who goes is taken off the follow-ups: his number would name the next one made.
    ASSERT_TRUE(CreerAgent("MARTIN", "Paul"));
    const uint32_t agent = NumeroCourant(UniteAgents());
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), SuivisDuFait(kSuiviAbsenceRepas, repas).front()));
    ASSERT_TRUE(ModifierAgentSuivi(agent));
    ASSERT_TRUE(ModifierAgentReponseSuivi(agent));
    ASSERT_TRUE(SupprimerAgent(agent));
    // Placed again after the deletion, so the fields are read from the stored record. Both the
    // sending and the reception side must have let go of the agent.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), SuivisDuFait(kSuiviAbsenceRepas, repas).front()));
    EXPECT_EQ(SuiviCourant().AgentEnvoi, 0u);
    EXPECT_EQ(SuiviCourant().AgentReception, 0u);
    // Without a sending action, emptying the answer takes the follow-up.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), SuivisDuFait(kSuiviAbsenceRepas, repas).front()));
    // The follow-up has an answer but no sending action, so nothing would remain once the answer
    // is emptied and the whole record goes.
    ASSERT_TRUE(SupprimerSuiviOuReception());
    EXPECT_EQ(SuivisNombre(), 0u);
}

} // namespace

namespace {

// The letters' archive walks: those with a letter template sent within the dates, by sending date;
// with a file name, only that archived letter's.
TEST_F(Suivis_, LettresEntreDates) {
    // Created out of date order, so the order of the walk cannot come from creation. One row has
    // no template and one is sent at kJour + 9, past the end at kJour + 5; both must be left out.
    const struct {
        const char* Commentaire;
        uint32_t Lettre;
        double Date;
        const char* Fichier;
    } suivis[] = {{"c", 5, kJour + 3, "L1.doc"}, {"a", 5, kJour + 1, "L1.doc"}, {"sans lettre", 0, kJour + 2, "L1.doc"},
                  {"b", 6, kJour + 2, "L2.doc"}, {"tard", 5, kJour + 9, "L1.doc"}};
    for (const auto& s : suivis) {
        Suivi r;
        SuiviVider(r);
        r.Genre = kSuiviAbsenceRepas;
        r.Reference = repas;
        r.Commentaire.Affecter(s.Commentaire);
        r.LettreType = s.Lettre;
        r.DateEnvoi = s.Date;
        r.FichierLettre.Affecter(s.Fichier);
        ASSERT_TRUE(CreerSuivi(r));
    }
    // Appends the comment of the current follow-up to the string passed through p, so the result
    // shows which rows were visited and in what order. Returning false lets the walk go on.
    auto noter = [](void* p) {
        *static_cast<std::string*>(p) += SuiviCourant().Commentaire.Texte();
        return false;
    };
    std::string vus;
    ParcourirSuivisLettresEntreDates(noter, &vus, kJour, kJour + 5);
    EXPECT_EQ(vus, "abc");
    vus.clear();
    ParcourirSuivisLettreFichierEntreDates("l1.DOC", noter, &vus, kJour, kJour + 5);
    EXPECT_EQ(vus, "ac") << "the file's name without regard to case";
}

} // namespace

namespace {

// A follow-up whose fact is gone reads with no fact; bases before 9.0.1.0, and any base opened for
// maintenance (Shift held), drop those after reading.
TEST_F(Suivis_, SansFaitApresLecture) {
    essai::GardeCrochet<bool> conversion(ConversionEnCours);
    const struct {
        VersionFichier Version;
        bool Maintenance;
        uint32_t Restants;
    } cas[] = {{{9, 0, 0, 5}, false, 1}, {{9, 0, 1, 0}, false, 2}, {{9, 0, 1, 0}, true, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version) + (c.Maintenance ? " maintenance" : ""));
        SuivisDefinirTable();
        VersionFichierLu = c.Version;
        ConversionEnCours = c.Maintenance;
        std::vector<uint8_t> d = Disque(200).U32(0, 1).U32(4, 1).Octet(44, kSuiviAbsenceRepas);
        // Fact 55 does not exist in the base, while the first record names absence 1, which does.
        // The second record alone is thus open to being dropped.
        const std::vector<uint8_t> sansFait = Disque(200).U32(0, 2).U32(4, 55).Octet(44, kSuiviAbsenceRepas);
        d.insert(d.end(), sansFait.begin(), sansFait.end());
        FluxBaseMemoire flux(d);
        SuivisCharger(flux, 2);
        // Still found here with its fact at 0: loading keeps the record, and
        // SuivisConvertirApresImport is the step that removes it.
        ASSERT_TRUE(SuivisTrouverParIdent(2));
        EXPECT_EQ(SuiviCourant().Reference, 0u);
        SuivisConvertirApresImport();
        EXPECT_EQ(SuivisNombre(), c.Restants);
    }
}

} // namespace

namespace {

// Bases before 5.0.1 (an event's follow-ups: before 6.0.0), opened in the compatibility mode, kept
// the family's answer as the sending part: moved to the reception part, with its staff member, date
// and guardian. A school's action, a later base or an ordinary opening leave it.
TEST_F(Suivis_, ReponseRangeeEnEnvoiAvant501) {
    essai::GardeCrochet<bool> conversion(ConversionEnCours);
    ASSERT_TRUE(CreerCategorieSuivi("Famille"));
    ASSERT_TRUE(CreerTypeEvenement("Divorce", NumeroCourant(UniteCategoriesSuivi())));
    ASSERT_TRUE(CreerEvenementEleve(eleve, NumeroCourant(UniteTypesEvenement()), 1, "", 0, kJour));
    const uint32_t evenement = NumeroCourant(UniteEvenementsEleve());
    ASSERT_TRUE(CreerAgent("MARTIN", "Paul"));
    const uint32_t agent = NumeroCourant(UniteAgents());
    const struct {
        const char* Nom;
        VersionFichier Version;
        bool Compatibilite;
        uint8_t Genre;
        bool ActionDeLaFamille;
        bool Deplace;
    } cas[] = {
        {"a meal absence, 4.5", {4, 5, 0, 0}, true, kSuiviAbsenceRepas, true, true},
        {"the school's action", {4, 5, 0, 0}, true, kSuiviAbsenceRepas, false, false},
        {"an ordinary opening", {4, 5, 0, 0}, false, kSuiviAbsenceRepas, true, false},
        {"a meal absence, 5.0.2", {5, 0, 2, 0}, true, kSuiviAbsenceRepas, true, false},
        {"an event, 5.0.2", {5, 0, 2, 0}, true, kSuiviEvenement, true, true},
        {"an event, 6.0.2", {6, 0, 2, 0}, true, kSuiviEvenement, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Suivi r;
        SuiviVider(r);
        r.Genre = c.Genre;
        r.Reference = c.Genre == kSuiviEvenement ? evenement : repas;
        // The family's action is reponse and the school's is envoi, the one marked in SetUp. The
        // conversion must move the first and leave the second.
        r.ActionEnvoi = c.ActionDeLaFamille ? reponse : envoi;
        r.AgentEnvoi = agent;
        r.DateEnvoi = kJour + 0.5;
        r.InterlocuteurEnvoi.Affecter("Mme Durand");
        r.Commentaire.Affecter(c.Nom);
        ASSERT_TRUE(CreerSuivi(r));
        // Noted now because the conversion may leave another record current; the follow-up is
        // found again by its ident.
        const uint32_t ident = SuiviCourant().Ident;
        // Set after the creation and just before the conversion, which decides on these two
        // globals. At 5.0.2 a meal absence stays as it is while an event is still moved, since
        // their limits are 5.0.1 and 6.0.0.
        VersionFichierLu = c.Version;
        ConversionEnCours = c.Compatibilite;
        SuivisConvertirApresImport();
        VersionFichierLu = {9, 0, 1, 6};
        ASSERT_TRUE(SuivisTrouverParIdent(ident));
        const Suivi& s = SuiviCourant();
        // The values are compared with r, the local record filled before the conversion. A move
        // must fill the reception side and also empty the sending side, or the answer would count
        // twice.
        EXPECT_EQ(s.ActionReception, c.Deplace ? r.ActionEnvoi : 0u);
        EXPECT_EQ(s.AgentReception, c.Deplace ? agent : 0u);
        EXPECT_EQ(s.DateReception, c.Deplace ? r.DateEnvoi : 0.0);
        EXPECT_EQ(s.InterlocuteurReception.Texte(), c.Deplace ? "Mme Durand" : "");
        EXPECT_EQ(s.ActionEnvoi, c.Deplace ? 0u : r.ActionEnvoi);
        EXPECT_EQ(s.AgentEnvoi, c.Deplace ? 0u : agent);
        EXPECT_EQ(s.DateEnvoi, c.Deplace ? 0.0 : r.DateEnvoi);
        EXPECT_EQ(s.InterlocuteurEnvoi.Texte(), c.Deplace ? "" : "Mme Durand");
        // Removes the follow-up of this case, so the next conversion does not meet it under
        // another version.
        ASSERT_TRUE(SupprimerSuivi());
    }
}

} // namespace
