// The reference tables of people, places and messages: their defaults, their protections, the
// cascades of their deletions through the hooks of the tables that refer to them, and their own
// queries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlOrdresRegimeEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/temps/DifferencesImportAbsences.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/personnes/TvlEleves.h"

using namespace tvl;

namespace {

// Each test starts from a prepared base with its tables defined. Most table functions act on the
// current record, so the tests depend on the order of calls: a creation or a search places the
// cursor, and the next call uses it.
class Referentiels : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
    }
    void TearDown() override {
        // The hooks the tests installed capture their locals; the teachers' own come back.
        PersonnesDonnees.AfficherMessage = PersonnesPourDonnees{}.AfficherMessage;
        // These are globals that outlive a test. One left set, such as ConversionEnCours, would
        // change how the next test loads or purges its tables.
        VieScolaireDonnees = {};
        SelectionRegimes.clear();
        VieScolaireDonnees = {};
        DestinatairesSMSTypes = {};
        ConversionEnCours = false;
        essai::RendreBase();
    }
    // What the pupils, teachers, guardians, links and services subscribe at start, put back after
    // each test.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    // Notes, as "<nom><record number>", each clearing a deletion of the tag runs for the kind, in
    // the kind's turn.
    static void NoterRetraits(const char* tag, int genre, std::string nom, std::vector<std::string>& retraits) {
        // The name is captured by value but the list by reference, so the list must outlive the
        // deletions it watches. The callback runs before the record goes, and genre decides its
        // turn among the subscribers, whatever the order of subscription.
        EvenementsDe(tag).AbonnerAvantSuppression(
            "essai", [nom, &retraits](uint32_t n) { retraits.push_back(nom + std::to_string(n)); }, genre);
    }
    // As members, the guards are built before SetUp and destroyed after TearDown, so they cover
    // everything a test installs in these hooks.
    essai::GardeCrochet<DialoguesPourDonnees> dialogues_{DialoguesDonnees};
    essai::GardeCrochet<VieScolairePourDonnees> vieScolaire_{VieScolaireDonnees};
    // Texts of a walk of the family's form.
    template <class Parcours, class Lire>
    static std::vector<std::string> Liste(Parcours parcourir, Lire lire) {
        // The walk takes a plain function pointer and a void*, so its callback cannot capture. The
        // list and the reader travel together through that pointer instead.
        struct Contexte {
            std::vector<std::string> Textes;
            Lire L;
        } c{{}, lire};
        parcourir(
            [](void* p) {
                // Lire gets no argument: it reads the record the walk has just made current.
                // Returning false lets the walk go on to the next one.
                auto* c = static_cast<Contexte*>(p);
                c->Textes.push_back(c->L());
                return false;
            },
            &c);
        return c.Textes;
    }
};

// ---- Defaults and protections, table by table

struct Defauts {
    // Decalage and Capacite let one loop read the label of any of these tables without knowing its
    // record type.
    const char* Tag;
    void (*Creer)();
    std::vector<std::string> Attendus; // labels by ascending Ident
    size_t Decalage;                   // of the label in the memory record
    size_t Capacite;
};

// Runs each table's default creation twice and reads the labels from the raw buffer. The texts are
// compared with the translations, not with literals, so the test does not depend on the language's
// wording.
TEST_F(Referentiels, DefautsDansLeurOrdreEtUniques) {
    const Defauts cas[] = {
        {".CIV", CivilitesCreerParDefaut,
         {"", TraduireCle("TvlCiviliteMonsieur"), TraduireCle("TvlCiviliteMelle"),
          TraduireCle("TvlCiviliteMme"), TraduireCle("TvlCiviliteMrEtMme")},
         8, 20},
        {".PAY", PaysCreerParDefaut, {TraduireCle("TvlPaysFrance")}, 12, 30},
        {".RGM", RegimesEleveCreerParDefaut,
         {TraduireCle("TvlRegimeEleveDemiPensionnaire"), TraduireCle("TvlRegimeEleveExterne"),
          TraduireCle("TvlRegimeEleveInterne")},
         8, 35},
        {".STY", SMSTypesCreerParDefaut, {TraduireCle("TvlSMSTypeSMSAbsence"), TraduireCle("TvlSMSTypeSMSRetard")}, 8, 20},
    };
    for (const Defauts& c : cas) {
        TUniteTable& u = *UniteParTag(c.Tag);
        c.Creer();
        // Two default keys translated to the same text would be refused as duplicates and leave
        // the count short.
        ASSERT_EQ(u.Compter(), c.Attendus.size()) << c.Tag << ": the default keys translate to distinct texts";
        for (uint32_t i = 1; i <= c.Attendus.size(); ++i) {
            ASSERT_TRUE(u.TrouverParIdent(i));
            // In an empty table the ident and the record number advance together, so default i has
            // ident i and sits at record i.
            EXPECT_EQ(StockageNumeroRecordCourant(u.Table()), i) << c.Tag;
            const uint8_t* m = u.Tampon() + c.Decalage;
            // A translation may be longer than the field, so the expected text is cut to the
            // capacity before it is compared.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(m + 1), m[0]), c.Attendus[i - 1].substr(0, c.Capacite));
        }
        // Created again (the supervisor's after-load step): nothing more, the counter given back.
        c.Creer();
        EXPECT_EQ(u.Compter(), c.Attendus.size()) << c.Tag;
        EXPECT_EQ(u.Compteur(), c.Attendus.size()) << c.Tag;
    }
    ASSERT_TRUE(PaysTrouverParIdent(1));
    EXPECT_EQ(PaysCourant().Code.Texte(), "100");
    // By ident: half-board has kind 1, the day regime 0, boarding 3. The idents follow the order
    // of creation checked above.
    const uint8_t genres[] = {1, 0, 3};
    for (uint32_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(RegimesEleveTrouverParIdent(i));
        EXPECT_EQ(RegimeEleveCourant().Genre, genres[i - 1]);
    }
    for (uint32_t i = 1; i <= 2; ++i) {
        ASSERT_TRUE(ChercherSMSTypeParIdent(i));
        EXPECT_EQ(SMSTypeCourant().Destinataire, 1);
        EXPECT_EQ(SMSTypeCourant().GenreInfo, 0);
    }
    // A regimes table that holds any regime gets no default.
    RegimesEleveDefinirTable();
    // A single regime of the user's own is enough to block the three defaults, unlike a check
    // label by label, which would have added the missing ones.
    ASSERT_TRUE(CreerRegimeEleve("Interne du lyc\xE9" "e", 3));
    RegimesEleveCreerParDefaut();
    EXPECT_EQ(RegimesEleveCompter(), 1u);
}

TEST_F(Referentiels, FilieresStandard) {
    FilieresCreerParDefaut();
    ASSERT_EQ(FilieresCompter(), 40u);
    // The first and last stream of each kind, since the kinds occupy consecutive idents: 1 to 6, 7
    // to 25 and 26 to 40. A stream added or lost in the list shifts these bounds.
    const std::pair<uint32_t, const char*> bornes[] = {
        {1, "6\xE8me"}, {6, "Total des SEGPA"}, {7, "Seconde de d\xE9termination"}, {25, "Autres terminales technologiques"},
        {26, "1\xE8re ann\xE9" "e de CAP (en 2 ans) production"}, {40, "Autres niveaux de second cycle professionnel"}};
    for (const auto& [ident, libelle] : bornes) {
        ASSERT_TRUE(FilieresTrouverParIdent(ident));
        EXPECT_EQ(FiliereCourante().Libelle.Texte(), libelle);
        EXPECT_EQ(FiliereCourante().Genre, ident <= 6 ? 0 : ident <= 25 ? 1 : 2);
        EXPECT_TRUE(FiliereEstStandard());
    }
    // Standard byte for byte, whatever the kind; the older wording too.
    const std::tuple<uint8_t, const char*, bool> cas[] = {
        {2, "Terminale S", true}, {0, "terminale S", false}, {2, "4\xE8me (y.c. technologiques", true}, {2, "Terminale S.", false}};
    // Two different comparisons are at work. Being standard depends on case, so "terminale S" is
    // not; it can still be created beside "Terminale S" because the two have different kinds. The
    // four creations bring the count from 40 to 44.
    for (const auto& [genre, libelle, standard] : cas) {
        ASSERT_TRUE(CreerFiliere(genre, libelle, ""));
        EXPECT_EQ(FiliereEstStandard(), standard) << libelle;
        EXPECT_EQ(FiliereCourante().Drapeau, 1);
    }
    // The case folding covers accented letters too: \xC8 and \xE8 are the same letter in capital
    // and small form.
    EXPECT_FALSE(CreerFiliere(0, "6\xC8ME", "")) << "one kind holds a label once, case ignored";
    EXPECT_EQ(FilieresCompter(), 44u);
    // The purge leaves the standard ones and those of classes.
    uint32_t utilisee = 0;
    ASSERT_TRUE(CreerFiliere(1, "BTS", ""));
    // The number is taken at once, while the cursor is still on the new stream; the creations that
    // follow work on other tables.
    utilisee = NumeroCourant(UniteFilieres());
    ClassesCreerParDefaut(); // the walks pass over the default class
    ASSERT_TRUE(CreerClasse("BTS1"));
    ASSERT_TRUE(ModifierFiliereClasse(utilisee));
    FilieresPurger();
    // 45 streams before the purge. "terminale S" and "Terminale S." go, being neither standard nor
    // used; "BTS" is not standard either but a class holds it, so 43 stay.
    EXPECT_EQ(FilieresCompter(), 43u);
    EXPECT_TRUE(FiliereEstUtiliseeParHandle(utilisee));
}

// Follows three streams, the second held by a class, through the two ways of deleting several: the
// selection, which asks and spares the used ones, and the array, which does neither.
TEST_F(Referentiels, SelectionDeFilieres) {
    std::vector<uint32_t> filieres;
    for (const char* libelle : {"Une", "Deux", "Trois"}) {
        ASSERT_TRUE(CreerFiliere(0, libelle, ""));
        filieres.push_back(NumeroCourant(UniteFilieres()));
    }
    ClassesCreerParDefaut(); // the walks pass over the default class
    ASSERT_TRUE(CreerClasse("2NDE"));
    ASSERT_TRUE(ModifierFiliereClasse(filieres[1]));
    std::vector<std::string> messages;
    int reponse = 7;
    // The answer is captured by reference, so changing reponse later changes what the next
    // question gets. Here 7 counts as a no and 6 as a yes.
    PersonnesDonnees.AfficherMessage = [&](const std::string& texte, bool) {
        messages.push_back(texte);
        return reponse;
    };
    // A copy, because the deletion rewrites the set it is given; filieres keeps the three original
    // handles for the checks.
    std::vector<uint32_t> ensemble = filieres;
    EXPECT_FALSE(SupprimerFilieresSelection(ensemble)) << "answered no";
    // A refusal cancels the whole selection, the two unused streams included.
    EXPECT_EQ(FilieresCompter(), 3u);
    reponse = 6;
    EXPECT_TRUE(SupprimerFilieresSelection(ensemble));
    EXPECT_EQ(FilieresCompter(), 1u);
    // After the deletion the set holds the handles that are still valid, here the one of "Deux".
    EXPECT_EQ(ensemble, std::vector<uint32_t>{filieres[1]});
    ASSERT_EQ(messages.size(), 2u);
    // The leading number counts the streams that will be kept because they are used: one of the
    // three.
    EXPECT_EQ(messages[1], "1 " + TraduireCle("TvlFiliere") + " " + TraduireCle("TvlFiliereNeSeraPasSupprimee") +
                               "\r\n" + TraduireCle("TvlFiliereVoulezVousSupprimerLeReste"));
    // Only used ones: an information, nothing deleted.
    EXPECT_FALSE(SupprimerFilieresSelection(ensemble));
    EXPECT_EQ(messages.back(), TraduireCle("TvlFilierePasSupprimeeCarUtilisee"));
    EXPECT_EQ(FilieresCompter(), 1u);
    // An array deletion gives back the handles that name no stream.
    std::vector<uint32_t> tableau{filieres[0], filieres[1]};
    SupprimerFilieresDuTableau(tableau);
    // filieres[0] was deleted earlier, so its handle comes back. filieres[1] is deleted although
    // the class uses it, since this path does not check for use.
    EXPECT_EQ(tableau, std::vector<uint32_t>{filieres[0]});
    EXPECT_EQ(FilieresCompter(), 0u);
}

TEST_F(Referentiels, Civilites) {
    CivilitesCreerParDefaut();
    // Tries a spelling that differs from the translated label only by its case: "MME" when the
    // translation is exactly "Mme", otherwise "mme".
    EXPECT_FALSE(CreerCivilite(TraduireCle("TvlCiviliteMme") == "Mme" ? "MME" : "mme")) << "labels ignore case";
    EXPECT_EQ(CivilitesCompter(), 5u);
    // The counter is still 5: a refused creation gives back the ident it had taken, so the next
    // civility gets 6.
    EXPECT_EQ(UniteCivilites().Compteur(), 5u);
    // The five defaults are used and predefined: never deleted.
    for (uint32_t i = 1; i <= 5; ++i) {
        // The deletion acts on the current civility and is silently refused, so the loop can call
        // it on each default and check the count once at the end.
        ASSERT_TRUE(CivilitesTrouverParIdent(i));
        EXPECT_TRUE(CiviliteEstUtilisee());
        EXPECT_TRUE(CiviliteEstPredefinie());
        SupprimerCivilite();
    }
    EXPECT_EQ(CivilitesCompter(), 5u);
    // Renamed, a default becomes deletable; its teachers and guardians lose it.
    ASSERT_TRUE(CivilitesTrouverParLibelle(TraduireCle("TvlCiviliteMme")));
    // The record number is kept because subscribers are told numbers, not idents or labels; it is
    // compared with what they received once the record is gone.
    const uint32_t mme = NumeroCourant(UniteCivilites());
    ASSERT_TRUE(ModifierNomCivilite("Madame"));
    // The refusal must leave "Madame" in place; the search by "madame" below relies on it.
    EXPECT_FALSE(ModifierNomCivilite(TraduireCle("TvlCiviliteMonsieur"))) << "a label already there";
    std::vector<std::string> retraits;
    NoterRetraits(".CIV", kCiviliteResponsables, "REP", retraits);
    NoterRetraits(".CIV", kCiviliteProfesseurs, "PRO", retraits);
    ASSERT_TRUE(CivilitesTrouverParLibelle("madame"));
    EXPECT_FALSE(CiviliteEstPredefinie());
    SupprimerCivilite();
    EXPECT_EQ(CivilitesCompter(), 4u);
    // "REP" subscribed first but "PRO" is told first: the turn comes from the kind. Code that
    // clears references in a set order can rely on this.
    EXPECT_EQ(retraits, (std::vector<std::string>{"PRO" + std::to_string(mme), "REP" + std::to_string(mme)}));
    // Couples: exactly, case included.
    ASSERT_TRUE(CreerCivilite("m ou mme"));
    const uint32_t minuscules = NumeroCourant(UniteCivilites());
    ASSERT_TRUE(CreerCivilite("M., Mme"));
    // The test for couples takes a record number and compares the label exactly, whereas the
    // search by label below ignores case. A number without a record, such as 999, is not a couple.
    EXPECT_TRUE(CiviliteEstCouple(NumeroCourant(UniteCivilites())));
    EXPECT_FALSE(CiviliteEstCouple(minuscules));
    EXPECT_FALSE(CiviliteEstCouple(999));
    // Five defaults, then "m ou mme" with ident 6 and this one with 7: deleting "Madame" did not
    // lower the counter. A label that is not found gives 0.
    EXPECT_EQ(IdentCiviliteParLibelle("M., MME"), 7u);
    EXPECT_EQ(IdentCiviliteParLibelle("Personne"), 0u);
    // A civility a teacher holds is used.
    ASSERT_TRUE(CivilitesTrouverParIdent(7));
    // The record number is read from the cursor and not taken to be 7: a deletion came before, so
    // idents and record numbers need not agree any more.
    const uint32_t couple = NumeroCourant(UniteCivilites());
    EXPECT_FALSE(CiviliteEstUtilisee());
    UniteProfesseurs().DefinirTable();
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    ASSERT_TRUE(ModifierCiviliteProfesseur(couple));
    // Found again first, because CiviliteEstUtilisee judges the current civility.
    ASSERT_TRUE(CivilitesTrouverParIdent(7));
    EXPECT_TRUE(CiviliteEstUtilisee());
}

TEST_F(Referentiels, CiviliteEnDoubleDansUnFichier) {
    // "Mme" and "MME" in one file: the load fails and nothing is kept of the second.
    std::vector<uint8_t> octets(56, 0);
    // Two 28-byte records written by hand: the ident at 0, the label's length at 4 and its text at
    // 5. The second begins at 28, so its length is at 32 and its text at 33.
    octets[0] = 1;
    octets[4] = 3;
    std::memcpy(&octets[5], "Mme", 3);
    octets[28] = 2;
    octets[32] = 3;
    std::memcpy(&octets[33], "MME", 3);
    FluxBaseMemoire flux(octets);
    EXPECT_THROW(CivilitesCharger(flux, 2), EChargementBase);
    // Records are added as they are read, so the first one is already in the table when the second
    // raises the error. The caller is left with a partly filled table.
    EXPECT_EQ(CivilitesCompter(), 1u);
    // A file older than the table: the defaults instead, except for a partial import.
    CivilitesDefinirTable();
    VersionFichierLu = {1, 0, 3, 9};
    FluxBaseMemoire vide;
    // The stream is empty and the count 0: the version alone makes the load create the five
    // defaults.
    CivilitesCharger(vide, 0);
    EXPECT_EQ(CivilitesCompter(), 5u);
    CivilitesDefinirTable();
    // The version is still the old one; only this hook has changed since the load above, and it is
    // enough to keep the defaults out.
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 0; };
    CivilitesCharger(vide, 0);
    EXPECT_EQ(CivilitesCompter(), 0u);
}

TEST_F(Referentiels, PaysEtLieux) {
    PaysCreerParDefaut();
    ASSERT_TRUE(CreerPays("100", "Monaco", "Mon\xE9gasque")) << "two countries may share a code";
    // The name and the nationality are each unique on their own, whatever the case and accents in
    // capitals; the code takes no part in it.
    EXPECT_FALSE(CreerPays("999", "MONACO", "Autre"));
    EXPECT_FALSE(CreerPays("999", "Autre", "MON\xC9GASQUE"));
    // The two refusals just above have left the cursor on Monaco. The number is compared further
    // down with the one announced at the deletion.
    const uint32_t monaco = NumeroCourant(UnitePays());
    ASSERT_TRUE(CreerDepartement("69", "Rh\xF4ne"));
    const uint32_t rhone = NumeroCourant(UniteDepartements());
    EXPECT_FALSE(CreerDepartement("69", "Autre"));
    // Lyon twice, once with its department and once without: only the first.
    ASSERT_TRUE(CreerLieu(rhone, 1, "Lyon"));
    // The label alone makes a place unique, so another department or country does not allow a
    // second "Lyon".
    EXPECT_FALSE(CreerLieu(0, 0, "LYON"));
    EXPECT_FALSE(CreerLieu(99, 0, "Villeurbanne")) << "a department that does not exist";
    // Two creations were refused since, for a duplicate label and for an unknown department, and
    // neither has used up an ident.
    EXPECT_EQ(UniteLieux().Compteur(), 1u);
    ASSERT_TRUE(CreerLieu(0, monaco, "Monte-Carlo"));
    ASSERT_TRUE(CreerLieu(0, monaco, "Fontvieille"));
    // Acts on Fontvieille, the last place created. Country 77 does not exist, and the label "lyon"
    // belongs to another place, so both changes are refused.
    EXPECT_FALSE(ModifierPaysLieu(77));
    EXPECT_FALSE(ModifierLibelleLieu("lyon"));
    std::string texte;
    FormaterLieu(texte);
    // With no department the label stands alone, without the brackets that would hold the code.
    EXPECT_EQ(texte, "Fontvieille");
    // Deleting a country clears it from its places and from the pupils and guardians.
    std::vector<std::string> retraits;
    NoterRetraits(".PAY", kPaysResponsables, "rep", retraits);
    NoterRetraits(".PAY", kPaysAdresseEleves, "adr", retraits);
    NoterRetraits(".PAY", kPaysNationaliteEleves, "nat", retraits);
    ASSERT_TRUE(PaysTrouverParNom("Monaco"));
    // The places refer to the country by its record number. Their references must be cleared
    // before that number can serve another country, or they would silently point to it.
    SupprimerPays();
    EXPECT_EQ(PaysCompter(), 1u);
    // Subscribed as rep, adr, nat and told as nat, adr, rep: once more the kind gives the turn.
    EXPECT_EQ(retraits, (std::vector<std::string>{"nat" + std::to_string(monaco), "adr" + std::to_string(monaco),
                                                  "rep" + std::to_string(monaco)}));
    for (const char* lieu : {"Monte-Carlo", "Fontvieille"}) {
        ASSERT_TRUE(ChercherLieuParLibelle(lieu));
        // The places themselves stay; just the reference goes to 0, and Lyon, tied to the other
        // country, keeps its own.
        EXPECT_EQ(LieuCourant().Pays, 0u);
    }
    ASSERT_TRUE(ChercherLieuParLibelle("Lyon"));
    EXPECT_EQ(LieuCourant().Pays, 1u);
    // Deleting a place clears the pupils born there.
    std::vector<uint32_t> nes;
    EvenementsDe(".LIE").AbonnerAvantSuppression("essai", [&](uint32_t l) { nes.push_back(l); });
    // The cursor is on Lyon from the search above, and it is this record that SupprimerLieu
    // removes.
    const uint32_t lyon = NumeroCourant(UniteLieux());
    SupprimerLieu();
    EXPECT_EQ(nes, std::vector<uint32_t>{lyon});
}

TEST_F(Referentiels, PurgesApresChargement) {
    ASSERT_TRUE(CreerLieu(0, 0, "Lyon"));
    ASSERT_TRUE(CreerLieu(0, 0, "Bastia"));
    ASSERT_TRUE(CreerEtablissement("0691234A", "LYC", "Ampere", "Lyon"));
    ASSERT_TRUE(CreerEtablissement("", "CLG", "Ampere", "Lyon"));
    // Without the old-layout flag nothing goes.
    LieuxPurgerApresChargement();
    EtablissementsApresChargement();
    EXPECT_EQ(LieuxCompter(), 2u);
    // The switch that makes the two after-load steps delete. Without it the same calls have just
    // left both places, although nothing uses them.
    ConversionEnCours = true;
    // With the pupils' answers: only what they use stays.
    EvenementsDe(".LIE").AbonnerCompte("essai", kLieuNaissanceEleves, [](uint32_t l, double, double) { return l == 2 ? 1u : 0u; });
    // Two kinds of reference are asked about the same establishment, and one yes is enough to keep
    // it: number 1 stays for the history alone, while number 2 gets two answers of no and goes.
    SuivreReferences(".ETA", "essai", kEtablissementEleves, {[](uint32_t) { return false; }, nullptr});
    SuivreReferences(".ETA", "essai", kEtablissementHistorique, {[](uint32_t e) { return e == 1; }, nullptr});
    LieuxPurgerApresChargement();
    EtablissementsApresChargement();
    EXPECT_EQ(LieuxCompter(), 1u);
    EXPECT_TRUE(ChercherLieuParLibelle("Bastia"));
    EXPECT_EQ(EtablissementsCompter(), 1u);
    EXPECT_TRUE(EtablissementsTrouverParCode("0691234A"));
}

TEST_F(Referentiels, Etablissements) {
    int reinitialisations = 0;
    // Counts the resets of the extraction criteria, which a change in the list of establishments
    // has to cause.
    DialoguesDonnees.ReinitialiserCriteresExtraction = [&] { ++reinitialisations; };
    ASSERT_TRUE(CreerEtablissement("0691234A", "LYC", "Ampere", "Lyon"));
    ASSERT_TRUE(CreerEtablissement("0691234A", "CLG", "Ampere", "Lyon")) << "codes and names may repeat";
    // Initials, name and place together must be unique, case ignored. The different code "X" does
    // not help, and the creation above passed because its initials differ.
    EXPECT_FALSE(CreerEtablissement("X", "lyc", "AMPERE", "lyon"));
    EXPECT_EQ(reinitialisations, 3) << "whatever the result";
    struct Cas {
        const char *Code, *Sigle, *Nom, *Lieu;
        bool AvecCode;
        const char* Attendu;
    } cas[] = {
        {"0691234A", "LYC", "Ampere", "Lyon", true, "0691234A - LYC Ampere - Lyon"},
        {"0691234A", "LYC", "Ampere", "Lyon", false, "LYC Ampere - Lyon"},
        {"", "", "Ampere", "", true, "Ampere"},
        {"0691234AB", "", "Ampere", "", true, "0691234A - Ampere"},
        {"12345678", "", "A", "", true, "12345678 - A"},
    };
    // Writes the fields straight into the current buffer and formats them without storing
    // anything. An empty part drops out with its separator, and a code of nine characters is cut
    // to eight: "0691234AB" shows as "0691234A".
    for (const Cas& c : cas) {
        Etablissement& r = EtablissementCourant();
        r.Code.Affecter(c.Code);
        r.Sigle.Affecter(c.Sigle);
        r.Nom.Affecter(c.Nom);
        r.Lieu.Affecter(c.Lieu);
        std::string texte;
        FormaterNomEtablissementCourant(c.AvecCode, texte);
        EXPECT_EQ(texte, c.Attendu);
    }
    // Counts of the extraction criteria; 0 stands for "no establishment".
    SuivreReferences(".ETA", "essai", kDernierEtablissementEleves, {[](uint32_t e) { return e == 0 || e == 2; }, nullptr});
    // The two are establishment 2 and number 0, the absence of one, which counts as an answer of
    // its own.
    EXPECT_EQ(EtablissementsCompterUtilises(), 2u);
    EXPECT_TRUE(EtablissementEstDernierDUnEleve(0));
    EXPECT_FALSE(EtablissementEstDernierDUnEleve(9)) << "a missing establishment";
    bool trouve = false;
    // Establishment 1 comes first in the array but no pupil has it, so the search goes on to 2.
    EXPECT_EQ(PremierEtablissementUtiliseDuTableau({1, 2}, trouve), 2u);
    EXPECT_TRUE(trouve);
    // Of 1, 2 and 9, number 1 is unused and 9 does not exist, which leaves one.
    EXPECT_EQ(EtablissementsDuTableauCompterUtilises({1, 2, 9}), 1u);
    // Deleted without a check: its pupils lose it.
    std::vector<std::string> retires;
    NoterRetraits(".ETA", kEtablissementEleves, "", retires);
    ASSERT_TRUE(EtablissementsTrouverParIdent(2));
    SupprimerEtablissement();
    EXPECT_EQ(retires, std::vector<std::string>{"2"});
    // Three creations and one deletion: the deletion resets the criteria too.
    EXPECT_EQ(reinitialisations, 4);
}

TEST_F(Referentiels, Regimes) {
    RegimesEleveCreerParDefaut();
    std::vector<uint32_t> ajoutes, retires;
    // what follows the regimes (the recaps' selections) hears of them through their record events
    EvenementsDe(".RGM").AbonnerCreation("essai", [&](uint32_t r) { ajoutes.push_back(r); });
    EvenementsDe(".RGM").AbonnerSuppression("essai", [&](uint32_t r) { retires.push_back(r); });
    // The three defaults hold numbers 1 to 3, so this regime is number 4, announced to the
    // subscriber. With kind 2 it answers yes to boarding and no to half-board.
    ASSERT_TRUE(CreerRegimeEleve("INTERNEs du week-end", 2));
    EXPECT_EQ(ajoutes, std::vector<uint32_t>{4});
    EXPECT_TRUE(RegimeEleveEstInternat());
    EXPECT_FALSE(RegimeEleveEstDemiPension());
    ASSERT_TRUE(CreerRegimeEleve("Internat", 3));
    // The variant that takes a number does not need the regime to be current. Kind 3 counts as
    // half-board too, and number 0, no regime, answers no.
    EXPECT_TRUE(RegimeEleveDonneEstDemiPension(5));
    EXPECT_FALSE(RegimeEleveDonneEstInternat(0));
    const std::pair<uint32_t, const char*> cas[] = {{4, "INTERNEs du week-end"}, {5, ""}};
    for (const auto& [ident, attendu] : cas) {
        ASSERT_TRUE(RegimesEleveTrouverParIdent(ident));
        std::string texte;
        LireLibelleRegimeEleve(true, texte);
        EXPECT_EQ(texte, attendu);
    }
    EXPECT_FALSE(ModifierLibelleRegimeEleve(TraduireCle("TvlRegimeEleveExterne")));
    EXPECT_EQ(IdentRegimeEleveParLibelle("internat"), 5u);
    // The labels of old bases find their regimes whatever the case, the cursor kept.
    ASSERT_TRUE(CreerRegimeEleve("Pensionnaire", 0));
    const uint32_t pensionnaire = NumeroCourant(UniteRegimesEleve());
    ASSERT_TRUE(RegimesEleveTrouverParIdent(5));
    // The search by an old label leaves the cursor on regime 5. The deletion below depends on it,
    // since it removes the current regime and not the one just found.
    EXPECT_EQ(TrouverRegimeEleve("PENSIONNAIRE"), pensionnaire);
    EXPECT_EQ(TrouverRegimeEleve("Demi-pensionnaire libre"), 0u);
    // Deleted without a check: the pupils and the recaps' selections lose it.
    std::vector<std::string> eleves;
    NoterRetraits(".RGM", kRegimeEleves, "", eleves);
    // Read before the deletion, after which the cursor can no longer be trusted to give the number
    // that the subscribers received.
    const uint32_t numero = NumeroCourant(UniteRegimesEleve());
    SupprimerRegimeEleve();
    EXPECT_EQ(eleves, std::vector<std::string>{std::to_string(numero)});
    EXPECT_EQ(retires, std::vector<uint32_t>{numero});
    // The selection of the meal recaps: "no regime" and every regime some pupil has this year.
    SuivreReferences(".RGM", "essai", kRegimeCourantEleves, {[](uint32_t r) { return r == 1 || r == 3; }, nullptr});
    RegimesEleveRecalculerUtilises(false);
    // Number 0 stands for "no regime" and is put in whatever the pupils have; 1 and 3 follow
    // because the installed answer says yes to them.
    EXPECT_EQ(SelectionRegimes, (std::vector<uint32_t>{0, 1, 3}));
    SuivreReferences(".RGM", "essai", kRegimeCourantEleves, {[](uint32_t r) { return r == 2; }, nullptr});
    RegimesEleveRecalculerUtilises(false);
    EXPECT_EQ(SelectionRegimes, (std::vector<uint32_t>{0, 1, 3})) << "kept unless forced";
    RegimesEleveRecalculerUtilises(true);
    // The new answer, given under the same name and kind, has replaced the first one: 1 and 3 are
    // gone and 2 has come in.
    EXPECT_EQ(SelectionRegimes, (std::vector<uint32_t>{0, 2}));
}

// The per-table files of a base being converted hold the layout of its own version: the regimes
// were under another tag before 7.0, and their boarding byte meant nothing before 9.0.
TEST_F(Referentiels, RegimesEnregistresSelonLaVersion) {
    // Tag and Internat are what each pair of version and conversion must give. The third case
    // shows that the old version counts only during a conversion: 6.5 without one keeps the
    // current tag and reads the boarding byte.
    struct Cas {
        VersionFichier Version;
        bool Conversion;
        const char* Tag;
        uint8_t Internat;
    } cas[] = {{{6, 5, 0, 0}, true, ".REG", 0}, {{8, 0, 0, 0}, true, ".RGM", 0}, {{6, 5, 0, 0}, false, ".RGM", 1},
               {{9, 0, 1, 6}, true, ".RGM", 1}};
    for (const Cas& c : cas) {
        // The registry is emptied for each case, so that the declaration below makes a new entry
        // under the tag of that case.
        ReseauLibererRegistre();
        // The version and the flag must be set before the table is declared, because the
        // declaration chooses the tag from them; the conversion of the record below depends on
        // them as well.
        VersionFichierLu = c.Version;
        ConversionEnCours = c.Conversion;
        RegimesEleveDeclarerTable();
        const DescripteurTable* e = ReseauEntree(UniteRegimesEleve().IndexRegistre());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Tag, c.Tag);
        std::vector<uint8_t> disque(44, 0);
        // The ident is at 0 and the boarding byte at 41. It is 1 on disk in each case, so a result
        // of 0 can come only from the rule on versions.
        disque[0] = 3;
        disque[41] = 1;
        RegimeEleve r{};
        ASSERT_TRUE(RegimesEleveConvertirDepuisDisque(disque.data(), &r, 5, 0));
        EXPECT_EQ(r.Internat, c.Internat) << c.Tag;
        // The number 5 given to the conversion ends up in CleFichier; it is not read from the disk
        // record.
        EXPECT_EQ(r.CleFichier, 5);
    }
    ReseauLibererRegistre();
}

TEST_F(Referentiels, OrdreInternat) {
    ASSERT_TRUE(CreerRegimeEleve("Interne", 3));
    // Works on a copy, then stores it with RemplacerRegimeEleve, so the order below finds a
    // boarding byte of 1 in the table and not just in the buffer.
    RegimeEleve r = RegimeEleveCourant();
    r.Internat = 1;
    ASSERT_TRUE(RemplacerRegimeEleve(r));
    // Built from a record number but carries the ident, which is what the order names the regime
    // by when it is carried out.
    TOrdreModifierInternatRegimeEleve ordre(NumeroCourant(UniteRegimesEleve()));
    EXPECT_EQ(ordre.IdentRegime(), 1u);
    // What the interlocutor that receives the order carries out.
    EXPECT_EQ(ordre.Executer(), nullptr);
    // The regime is read again by its ident, to see what the order stored. A null result above
    // means success.
    ASSERT_TRUE(RegimesEleveTrouverParIdent(1));
    EXPECT_EQ(RegimeEleveCourant().Internat, 0);
    // An order for a regime that does not exist can be built; the error comes when it is carried
    // out, as a returned object and not an exception.
    TOrdreModifierInternatRegimeEleve absent(0);
    TErreur* erreur = absent.Executer();
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), "Impossible de modifier un article inexistant ");
}

TEST_F(Referentiels, SMSTypes) {
    SMSTypesCreerParDefaut();
    EXPECT_FALSE(CreerSMSType(TraduireCle("TvlSMSTypeSMSAbsence"), 1, 1, "autre")) << "one addressee, one label";
    // The same label is accepted because the addressee is 2 and not 1. The text holds the same
    // field twice in different case, for the replacement further down.
    ASSERT_TRUE(CreerSMSType(TraduireCle("TvlSMSTypeSMSAbsence"), 2, 1, "Bonjour \xABNom du professeur\xBB, \xABnom du PROFESSEUR\xBB"));
    const uint32_t professeurs = NumeroCourant(UniteSMSTypes());
    const std::pair<std::pair<uint8_t, uint8_t>, const char*> libelles[] = {
        {{1, 0}, "TvlSMSTypeResponsablesEleves"}, {{1, 1}, "TvlSMSTypeResponsablesDivers"},
        {{2, 1}, "TvlSMSTypeProfesseurs"},        {{3, 1}, "TvlSMSTypePersonnels"},
        {{0, 0}, "TvlSMSTypeEleves"},             {{9, 0}, "TvlSMSTypeEleves"}};
    // The two bytes are set directly in the current record, which the label function reads. The
    // second byte separates the two kinds of guardians under addressee 1, and an addressee outside
    // the known ones, such as 9, falls back to the pupils.
    for (const auto& [d, cle] : libelles) {
        SMSTypeCourant().Destinataire = d.first;
        SMSTypeCourant().GenreInfo = d.second;
        EXPECT_EQ(RecupererLibelleDestinataireSMSType(), TraduireCle(cle));
    }
    // The fields: found whatever their case, each of its own kind only.
    DestinatairesSMSTypes.Valeur[SmsProfesseur] = [](uint32_t n, std::string& v) {
        v = n == 4 ? "M. Durand" : "";
        return true;
    };
    ASSERT_TRUE(ChercherSMSTypeParIdent(3));
    std::string resultat = "inchang\xE9";
    RemplacerChampSMSType(SMSTypeCourant().Texte.Texte(), SmsProfesseur, 4, resultat);
    EXPECT_EQ(resultat, "Bonjour M. Durand, M. Durand");
    // A kind without a source still writes the result: the text is copied with its fields as they
    // are, over the previous content.
    RemplacerChampSMSType(SMSTypeCourant().Texte.Texte(), SmsEleve, 4, resultat);
    EXPECT_EQ(resultat, SMSTypeCourant().Texte.Texte()) << "no pupil source: the fields stay";
    // The marker is put back because the call above replaced it. Kind 5, outside the known ones,
    // must leave the result untouched, which differs from the copy made for a kind without a
    // source.
    resultat = "inchang\xE9";
    RemplacerChampSMSType(SMSTypeCourant().Texte.Texte(), 5, 4, resultat);
    EXPECT_EQ(resultat, "inchang\xE9");
    // A template used by lateness, an absence and a follow-up: refused with the last reason only.
    std::vector<std::string> messages;
    // The comma keeps the message and then returns 1 as the answer.
    PersonnesDonnees.AfficherMessage = [&](const std::string& t, bool) { return messages.push_back(t), 1; };
    // Three uses at once, to show that the refusal gives a single message and does not list each
    // of them.
    for (int genre : {kSMSTypeAbsences, kSMSTypeRetards, kSMSTypeSuivis})
        SuivreReferences(".STY", "essai", genre, {[&](uint32_t s) { return s == professeurs; }, nullptr});
    // An absence reason and a lateness reason propose the template of ident 1.
    ASSERT_TRUE(ChercherSMSTypeParIdent(1));
    const uint32_t premier = NumeroCourant(UniteSMSTypes());
    // The second call of each pair changes the reason the first has just created; && keeps it from
    // running on another record if the creation fails.
    ASSERT_TRUE(MotifAbsenceCreer("Maladie") && MotifAbsenceModifierSMSType(premier));
    ASSERT_TRUE(MotifRetardCreer("Bus") && MotifRetardModifierSMSType(premier));
    // Puts the cursor back on the professors' template: the search for ident 1 moved it, and
    // SupprimerSMSType acts on the current record.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), professeurs));
    std::vector<std::string> retraits;
    NoterRetraits(".STY", kSMSTypeJournal, "SMS", retraits);
    SupprimerSMSType();
    EXPECT_EQ(SMSTypesCompter(), 3u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlSMSTypeSuppressionImpossible") + "\r\n" +
                               TraduireCle("TvlSMSTypeSMSTypeUtiliseeDansCourrierEnvoye"));
    // Reasons and the log do not hold it back: their references are cleared.
    ASSERT_TRUE(ChercherSMSTypeParIdent(1));
    // In use, and yet deletable: a reason only proposes a template, so its reference is set to 0,
    // while an absence, a lateness or a follow-up holds the template back.
    EXPECT_TRUE(SMSTypeUtiliseDansMotifsAbsence());
    SupprimerSMSType();
    EXPECT_EQ(SMSTypesCompter(), 2u);
    EXPECT_EQ(retraits, (std::vector<std::string>{"SMS" + std::to_string(premier)}));
    EXPECT_EQ(MotifAbsenceCourant().SMSType, 0u);
    EXPECT_EQ(MotifRetardCourant().SMSType, 0u);
    // A follow-up that names the template holds it back.
    EvenementsEnregistrements.Desabonner("essai");
    const size_t vus = messages.size();
    ASSERT_TRUE(ChercherSMSTypeParIdent(2));
    const uint32_t deuxieme = NumeroCourant(UniteSMSTypes());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    ASSERT_TRUE(CreerAbsenceRepas(NumeroCourant(UniteEleves()), 1, 46300));
    // Creating the meal absence has created its follow-up as well; the test changes that one
    // instead of making its own.
    ASSERT_EQ(AbsenceRepasCompterSuivis(), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), SuivisDuFait(kSuiviAbsenceRepas, NumeroCourant(UniteAbsencesRepas())).front()));
    // A copy is changed and handed to ModifierSuivi, which stores it; a change in the buffer alone
    // would not count as stored.
    Suivi sms = SuiviCourant();
    sms.SMSType = deuxieme;
    ASSERT_TRUE(ModifierSuivi(sms));
    // The follow-up was in another table, but the deletion needs its own cursor on the template,
    // so it is placed explicitly.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), deuxieme));
    SupprimerSMSType();
    EXPECT_EQ(SMSTypesCompter(), 2u);
    ASSERT_EQ(messages.size(), vus + 1);
    EXPECT_EQ(messages.back(), TraduireCle("TvlSMSTypeSuppressionImpossible") + "\r\n" +
                                   TraduireCle("TvlSMSTypeSMSTypeUtiliseeDansCourrierEnvoye"));
}

// The 188-byte record of a template of the current layout.
std::vector<uint8_t> DisqueSMS(uint32_t ident, const std::string& libelle, uint8_t destinataire, const std::string& texte) {
    // The label's length is at 4 and its text at 5, the message's length at 25 and its text at 26,
    // the addressee at 186. The copies are not bounded: the label must fit in 20 bytes, the text
    // in 160, and the ident in a single byte.
    std::vector<uint8_t> d(188, 0);
    d[0] = uint8_t(ident);
    d[4] = uint8_t(libelle.size());
    std::memcpy(&d[5], libelle.data(), libelle.size());
    d[25] = uint8_t(texte.size());
    std::memcpy(&d[26], texte.data(), texte.size());
    d[186] = destinataire;
    d[187] = 1;
    return d;
}

TEST_F(Referentiels, SMSTypesFusionnesParDestinataireEtLibelle) {
    ASSERT_TRUE(CreerSMSType("Convocation", 2, 1, "ancien"));
    std::vector<std::string> paires;
    // Notes "table:ident read>ident in the base", the pairs by which records loaded later can
    // translate their references.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) {
        paires.push_back(std::to_string(t) + ":" + std::to_string(lu) + ">" + std::to_string(base));
    };
    FluxBaseMemoire partiel;
    for (const auto& d : {DisqueSMS(30, "CONVOCATION", 2, "nouveau"), DisqueSMS(31, "Convocation", 3, "autre")})
        partiel.Ecrire(d.data(), 188);
    // A partial load that takes the templates pairs them; with differences in the absences it takes none.
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 58; };
    // The table is selected, yet a noted difference in the absences is enough to stop the load of
    // the templates: the count stays at 1.
    NoterDifferenceImportAbsences(kDifferenceImportJoursFeries);
    SMSTypesCharger(partiel, 2);
    EXPECT_EQ(SMSTypesCompter(), 1u);
    EffacerDifferencesImportAbsences();
    // The same bytes are offered again from the start, this time with no difference noted.
    partiel.Rembobiner();
    SMSTypesCharger(partiel, 2);
    // Ident 30 has the addressee and the label of template 1, case ignored, so it is paired with
    // it. Ident 31 has the same label for another addressee and becomes a new template with ident
    // 2.
    EXPECT_EQ(paires, (std::vector<std::string>{"58:30>1", "58:31>2"}));
    ASSERT_TRUE(ChercherSMSTypeParIdent(1));
    EXPECT_EQ(SMSTypeCourant().Texte.Texte(), "ancien") << "a partial load pairs, it does not overwrite";
    // An import from another base's per-table file: its first slot skipped, the found ones overwritten.
    paires.clear();
    FluxBaseMemoire fichier;
    for (const auto& d : {DisqueSMS(0, "", 0, ""), DisqueSMS(40, "convocation", 2, "import\xE9"),
                          DisqueSMS(41, "Rappel", 1, "rappel")})
        fichier.Ecrire(d.data(), 188);
    SMSTypesImporter(fichier);
    // The empty first slot gives no pair. Ident 40 finds template 1 by addressee and label, and
    // "Rappel" is new and gets ident 3.
    EXPECT_EQ(paires, (std::vector<std::string>{"58:40>1", "58:41>3"}));
    ASSERT_TRUE(ChercherSMSTypeParIdent(1));
    EXPECT_EQ(SMSTypeCourant().Texte.Texte(), "import\xE9");
    // The import replaces the spelling of the label as well as the text, while the template keeps
    // ident 1 and the references to it stay valid.
    EXPECT_EQ(SMSTypeCourant().Libelle.Texte(), "convocation");
    EXPECT_EQ(SMSTypesCompter(), 3u);
}

TEST_F(Referentiels, ModulesRetrouvesParLeursCodes) {
    ASSERT_TRUE(CreerMef("247", "31122", "2NDE GT"));
    // The two codes and the label together must be unique, case ignored; the refusal gives back
    // its ident, as the counter shows.
    EXPECT_FALSE(CreerMef("247", "31122", "2nde gt"));
    EXPECT_EQ(UniteMefs().Compteur(), 1u);
    // Right after the refusal the buffer holds the label tried: the codes find the module.
    EXPECT_TRUE(MefsChercherParCodes("247", "31122"));
    EXPECT_EQ(MefCourant().Ident, 1u);
    // The search by codes also compares the label held in the current buffer. Whoever calls it
    // must have put the wanted label there first: with "autre" the same codes find nothing.
    MefCourant().Libelle.Affecter("autre");
    EXPECT_FALSE(MefsChercherParCodes("247", "31122"));
    ASSERT_TRUE(CreerMef("247", "31122", "2NDE GT bis")) << "the same codes with another label";
    // Deleting a module takes its pupils' references and its links with it.
    std::vector<std::string> retraits;
    NoterRetraits(".MEF", kMefEleves, "ELE", retraits);
    NoterRetraits(".MEF", kMefClasses, "RCM", retraits);
    NoterRetraits(".MEF", kMefMatieres, "RMM", retraits);
    SupprimerMefCourant();
    // The second module is the current one, hence the 2. The subscribers are told in the reverse
    // of the order in which they subscribed, the subjects' links first and the pupils last.
    EXPECT_EQ(retraits, (std::vector<std::string>{"RMM2", "RCM2", "ELE2"}));
    EXPECT_EQ(MefsCompter(), 1u);
}

TEST_F(Referentiels, JournalDeLaBase) {
    // Counts the calls that mark the base modified, first for the additions to the log and then
    // for its deletion.
    int marques = 0;
    FichierBaseDonnees.MarquerBaseModifiee = [&] { ++marques; };
    ASSERT_TRUE(AjouterInformationBase(1, "7", 46000));
    ASSERT_TRUE(AjouterInformationBase(0, "22", 46000));
    ASSERT_TRUE(AjouterInformationBase(0, "2", 45000));
    ASSERT_TRUE(AjouterInformationBase(1, "abc", 46000));
    ASSERT_TRUE(AjouterInformationBase(3, "8.0.2.0", 0));
    ASSERT_TRUE(AjouterInformationBase(1, "", 46001));
    EXPECT_EQ(marques, 0) << "the log does not mark the base modified";
    // The walk goes by date and not by order of addition. The entry dated 0 comes first with an
    // empty date, and 45000, added third, comes second as 15/03/2023; 46000 reads 09/12/2025.
    const auto textes = Liste(InformationsBaseParcourir, [] {
        std::string texte, date;
        FormaterInformationBase(texte);
        FormaterDateInformationBase(date);
        return date + "|" + texte;
    });
    const std::string importAbsences = TraduireCle("EcnAffInformationBaseImportAbsBase");
    EXPECT_EQ(textes, (std::vector<std::string>{"|Conversion de la base 8.0.2.0", "15/03/2023|" + importAbsences,
                                                "09/12/2025|" + importAbsences, "09/12/2025| ",
                                                "09/12/2025|Information non disponible",
                                                "10/12/2025|Information non disponible"}));
    SupprimerInformationsBase();
    EXPECT_EQ(InformationsBaseCompter(), 0u);
    EXPECT_GT(marques, 0) << "a deletion marks it";
}

TEST_F(Referentiels, SituationsEtSurMatieres) {
    // The code and the label are unique as a pair. Each may repeat alone, as the two creations
    // after the refusal show.
    ASSERT_TRUE(CreerSituation("10", "Mari\xE9"));
    EXPECT_FALSE(CreerSituation("10", "MARI\xC9")) << "one pair, case ignored";
    ASSERT_TRUE(CreerSituation("10", "Pacs\xE9"));
    ASSERT_TRUE(CreerSituation("20", "Mari\xE9"));
    // The current situation is "20" with "Mari\xE9". Giving it the code "10" would make it equal
    // to the first one, so the change is refused.
    EXPECT_FALSE(ModifierCodeSituation("10"));
    std::vector<std::string> retraits;
    NoterRetraits(".SIT", kSituationResponsables, "", retraits);
    SupprimerSituation();
    // Record 3 is the third situation accepted: the refused one did not take a number.
    EXPECT_EQ(retraits, std::vector<std::string>{"3"});
    ASSERT_TRUE(CreerSurMatiere("Sciences exp\xE9rimentales"));
    std::string texte;
    RecupererLibelleSurMatiereNumero(1, texte);
    // The label is cut to its first 12 characters when stored. Uniqueness is judged on the cut
    // form, so "SCIENCES EXP" is a duplicate although the full text was longer.
    EXPECT_EQ(texte, "Sciences exp");
    EXPECT_FALSE(CreerSurMatiere("SCIENCES EXP"));
    // Turns a record number into an ident, and gives 0 for a number that has no record.
    EXPECT_EQ(IdentSurMatiere(1), 1u);
    EXPECT_EQ(IdentSurMatiere(7), 0u);
    // A merge maps a label already there to its record, and creates the others.
    FluxBaseMemoire flux;
    // 20-byte records: the ident at 0, the label's length at 4 and its text at 5. The first label
    // exists already in another case, the second is new.
    for (const auto& [ident, libelle] : std::vector<std::pair<uint32_t, std::string>>{{40, "SCIENCES EXP"}, {41, "Lettres"}}) {
        std::vector<uint8_t> r(20, 0);
        r[0] = uint8_t(ident);
        r[4] = uint8_t(libelle.size());
        std::memcpy(&r[5], libelle.data(), libelle.size());
        flux.Ecrire(r.data(), 20);
    }
    std::vector<std::string> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) {
        paires.push_back(std::to_string(t) + ":" + std::to_string(lu) + ">" + std::to_string(base));
    };
    // The merge mode is a global read by the load, so it is set just around the call and put back
    // at once.
    ModeTransfert = true;
    SurMatieresCharger(flux, 2);
    ModeTransfert = false;
    // Ident 40 is mapped to the record already there and adds nothing; 41 is created with ident 2,
    // so the table holds two.
    EXPECT_EQ(paires, (std::vector<std::string>{"15:40>1", "15:41>2"}));
    EXPECT_EQ(SurMatieresCompter(), 2u);
}

} // namespace
