// The coefficient sets and the pupil/set links: their disk records, the refusals of a creation,
// the attachment of pupils, the deletion of a set with what hangs on it, and the merge of a file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OctetsHex.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

// Renders a 32-bit value as the eight hex digits of its bytes, lowest byte first, the order the
// table streams hold: 0x00000190 gives "90010000". The buffer needs its ninth char for the
// terminating zero.
std::string JeuHex(uint32_t v) {
    char t[9];
    std::snprintf(t, sizeof t, "%02X%02X%02X%02X", v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF, v >> 24);
    return t;
}

// Fixture shared by the tests: two classes, three pupils, one subject and the mock exam's period,
// each kept as a record number. The hex records hold Idents instead, so a number has to go through
// Ident and then JeuHex before it can be written into a stream.
class JeuxCoefficients_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        PeriodesCreerParDefaut();
        // The counter is moved well past the few records created here, so a class's Ident and its
        // record number are different values, and code taking one for the other shows up.
        UniteClasses().Compteur() = 400;
        for (const char* nom : {"1A", "2B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            // A creation leaves the cursor on the new record, so its number has to be read before
            // anything else moves in that table.
            classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        UniteEleves().Compteur() = 200;
        for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        ASSERT_TRUE(CreerMatiere("MATHS", "MATHS", 0, 0, false));
        maths = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(PeriodesTrouverParNom(TraduireCle("TvlPeriodeBrevetBlanc")));
        brevetBlanc = StockageNumeroRecordCourant(UnitePeriodes().Table());
    }
    // These are globals that tests overwrite and do not all put back themselves. Left as they
    // were, a merge mode or an old file version would change how the next test's records are
    // declared and loaded.
    void TearDown() override {
        ConversionEnCours = false;
        ModeTransfert = false;
        VersionFichierLu = VersionFichier{};
        AffichagePeriodes.Selection = SelectionPeriode{};
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    // Gives the Ident of record numero, or 0 when the cursor cannot reach it. In the buffer the
    // Ident is the second 32-bit word, at byte 4, whereas on disk it comes first. The word is read
    // before p is destroyed, so it belongs to the requested record.
    static uint32_t Ident(TUniteTable& u, uint32_t numero) {
        TPositionSauvee p(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
    // Saves the whole unit to memory and returns the bytes, so a test can compare the disk form
    // exactly, padding included.
    static std::vector<uint8_t> Ecrit(TUniteTable& u) {
        FluxBaseMemoire sortie;
        u.Enregistrer(sortie, nullptr);
        return sortie.Octets();
    }
    // Creates a set and returns its record number, read from the cursor. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value; after a failed creation
    // the number returned is that of whatever record is current.
    uint32_t Jeu(uint32_t classe, const std::string& libelle, uint32_t periode) {
        EXPECT_TRUE(JeuCoefficientsCreer(classe, libelle, periode)) << libelle;
        return StockageNumeroRecordCourant(UniteJeuxCoefficients().Table());
    }
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    static void AllerEleve(uint32_t e) { ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e)); }

    // As a member, the guard is built before SetUp and destroyed after TearDown, so it covers the
    // whole life of a test.
    essai::GardeCrochet<NotesPourDonnees> notes_{NotesDonnees};
    std::vector<uint32_t> classes, eleves;
    uint32_t maths = 0, brevetBlanc = 0;
};

// "4C6174696E" is "Latin"; the bytes past a label's length are not kept.
TEST_F(JeuxCoefficients_, DispositionsSurDisque) {
    const std::string c = JeuHex(Ident(UniteClasses(), classes[0]));
    const std::string p1 = JeuHex(Ident(UnitePeriodes(), 1)), pb = JeuHex(Ident(UnitePeriodes(), brevetBlanc));
    // A label takes 13 bytes: one for its length, then 12 for the text. With length 5, the seven
    // bytes after "Latin" are filler; latinSale puts AA there to show that they come back as
    // zeros.
    const std::string latin = "054C6174696E 00000000000000", latinSale = "054C6174696E AAAAAAAAAAAAAA";
    const struct {
        const char* Nom;
        VersionFichier Version;
        std::string Lu, Ecrit;
    } kJeux[] = {
        {"32", {9, 0, 1, 6}, "07000000 00 AABBCC" + c + pb + latinSale + "DDEEFF", "07000000 00 000000" + c + pb + latin + "000000"},
        {"32 classe inconnue", {8, 0, 0, 0}, "08000000 00 000000 63000000" + pb + latin + "000000",
         "08000000 00 000000 00000000" + pb + latin + "000000"},
        {"28", {7, 9, 9, 9}, "09000000 00 000000" + c + latin + "000000", "09000000 00 000000" + c + p1 + latin + "000000"},
        {"libelle trop long", {9, 0, 0, 0}, "0A000000 00 000000" + c + p1 + "0F4142434445464748494A4B4C 000000",
         "0A000000 00 000000" + c + p1 + "0C4142434445464748494A4B4C 000000"},
    };
    for (const auto& k : kJeux) {
        SCOPED_TRACE(k.Nom);
        // Defining the table again empties it, which is why each case can expect exactly one
        // record.
        JeuxCoefficientsDefinirTable();
        VersionFichierLu = k.Version;
        const std::vector<uint8_t> lu = essai::Hex(k.Lu.c_str());
        FluxBaseMemoire flux(lu);
        JeuxCoefficientsCharger(flux, 1);
        // The position proves that the layout chosen from the version consumed 28 or 32 bytes
        // exactly. A wrong size would shift every following record of a real file.
        EXPECT_EQ(flux.Position(), lu.size());
        ASSERT_EQ(JeuxCoefficientsNombre(), 1u);
        EXPECT_EQ(Ecrit(UniteJeuxCoefficients()), essai::Hex(k.Ecrit.c_str()));
    }
    // The link: one layout; an unknown pupil becomes 0.
    VersionFichierLu = VersionFichier{};
    // The set must be created after this fresh definition, because the link records below carry
    // its Ident.
    JeuxCoefficientsDefinirTable();
    const uint32_t jeu = Jeu(classes[0], "Latin", 1);
    const std::string e = JeuHex(Ident(UniteEleves(), eleves[1])), j = JeuHex(Ident(UniteJeuxCoefficients(), jeu));
    const struct {
        const char* Nom;
        std::string Lu, Ecrit;
    } kLiens[] = {{"16", "05000000" + e + j + pb, "05000000" + e + j + pb},
                  {"16 eleve inconnu", "06000000 63000000" + j + p1, "06000000 00000000" + j + p1}};
    for (const auto& k : kLiens) {
        SCOPED_TRACE(k.Nom);
        RelationsEleveJeuDefinirTable();
        FluxBaseMemoire flux(essai::Hex(k.Lu.c_str()));
        RelationsEleveJeuCharger(flux, 1);
        ASSERT_EQ(RelationsEleveJeuNombre(), 1u);
        EXPECT_EQ(Ecrit(UniteRelationsEleveJeu()), essai::Hex(k.Ecrit.c_str()));
    }
}

TEST_F(JeuxCoefficients_, FichierParTableEtTroncature) {
    const struct {
        VersionFichier Version;
        bool Conversion;
        uint32_t Taille;
    } kCas[] = {{{7, 9, 9, 9}, true, 28}, {{8, 0, 0, 0}, true, 32}, {{7, 0, 0, 0}, false, 32}};
    for (const auto& k : kCas) {
        SCOPED_TRACE(testing::Message() << k.Version.Majeure << " " << k.Conversion);
        VersionFichierLu = k.Version;
        ConversionEnCours = k.Conversion;
        // The registry is released before each declaration, so that the size read back comes from
        // this case and not from the one before.
        ReseauLibererRegistre();
        UniteJeuxCoefficients().DeclarerTable();
        EXPECT_EQ(UniteJeuxCoefficients().DispositionDeclaree().Taille, k.Taille);
    }
    ConversionEnCours = false;
    VersionFichierLu = VersionFichier{};
    const struct {
        TUniteTable& Unite;
        const char* Octets;
        const char* Message;
    } kTronques[] = {{UniteJeuxCoefficients(), "07000000 00 000000 00000000 01000000 05", "Table .JEU : fichier tronqu\xE9"},
                     {UniteRelationsEleveJeu(), "07000000 00000000 0000", "Table .REJ : fichier tronqu\xE9"}};
    for (const auto& k : kTronques) {
        SCOPED_TRACE(k.Message);
        FluxBaseMemoire flux(essai::Hex(k.Octets));
        try {
            // Charger has to throw. A normal return reaches ADD_FAILURE, and an exception of
            // another type is not caught here and fails the test as well.
            k.Unite.Charger(flux, 1);
            ADD_FAILURE() << "no failure";
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), k.Message);
        }
    }
}

TEST_F(JeuxCoefficients_, CreationsRefusees) {
    const uint32_t latin = Jeu(classes[0], "Latin", 3);
    EXPECT_EQ(JeuCoefficientsCourant().Periode, 1u) << "a trimester is stored as period 1";
    // The same label in the same class is accepted because the period differs: a set is unique by
    // class, stored period and label together.
    Jeu(classes[0], "Latin", brevetBlanc);
    const uint32_t long_ = Jeu(classes[1], "Section europeenne", 1);
    EXPECT_EQ(LibelleJeuCoefficients(long_), "Section euro") << "cut to 12";
    const struct {
        const char* Nom;
        uint32_t Classe;
        const char* Libelle;
        uint32_t Periode;
    } kJeux[] = {{"meme libelle sans casse", classes[0], "LATIN", 4},
                 {"classe inconnue", 99, "Grec", 1},
                 {"sans classe", 0, "Grec", 1},
                 {"periode inconnue", classes[0], "Grec", 99},
                 {"coupe sur un existant", classes[1], "Section europ\xE9" "enne bis", 1}};
    for (const auto& k : kJeux) {
        SCOPED_TRACE(k.Nom);
        EXPECT_FALSE(JeuCoefficientsCreer(k.Classe, k.Libelle, k.Periode));
        // A refusal must not use up an Ident: the sets' counter stays at 3, the number of sets
        // created above.
        EXPECT_EQ(CompteurIdent(33), 3u);
        EXPECT_EQ(JeuxCoefficientsNombre(), 3u);
    }
    ASSERT_TRUE(RelationEleveJeuCreer(eleves[0], latin, 1));
    const struct {
        const char* Nom;
        uint32_t Eleve, Jeu, Periode;
    } kLiens[] = {{"second lien de la periode", eleves[0], long_, 1},
                  {"eleve inconnu", 99, latin, 1},
                  {"sans jeu", eleves[1], 0, 1},
                  {"jeu inconnu", eleves[1], 99, 1},
                  {"sans periode", eleves[1], latin, 0},
                  {"periode inconnue", eleves[1], latin, 99}};
    for (const auto& k : kLiens) {
        SCOPED_TRACE(k.Nom);
        EXPECT_FALSE(RelationEleveJeuCreer(k.Eleve, k.Jeu, k.Periode));
        EXPECT_EQ(CompteurIdent(35), 1u);
        EXPECT_EQ(RelationsEleveJeuNombre(), 1u);
    }
    // A rename onto another set's label is refused too.
    ASSERT_TRUE(StockageAllerAuRecord(UniteJeuxCoefficients().Table(), long_));
    EXPECT_TRUE(JeuCoefficientsModifierLibelle("Euro"));
    ASSERT_TRUE(JeuCoefficientsCreer(classes[1], "Bilingue", 1));
    // The creation just above moved the cursor to "Bilingue", so that is the set being renamed. It
    // is refused because "Euro" exists in the same class and period, case ignored.
    EXPECT_FALSE(JeuCoefficientsModifierLibelle("EURO"));
    EXPECT_EQ(LibelleJeuCoefficients(long_), "Euro");
}

TEST_F(JeuxCoefficients_, AffectationDesEleves) {
    const uint32_t latin = Jeu(classes[0], "Latin", 1), grec = Jeu(classes[0], "Grec", 1);
    const uint32_t blanc = Jeu(classes[0], "Latin", brevetBlanc);
    AllerEleve(eleves[0]);
    // The cases run in order on one pupil, and each starts from the links left by the one before.
    // Lu1 is what an ordinary period then reads, LuBlanc what the mock exam reads, and Liens the
    // size of the whole link table.
    const struct {
        const char* Nom;
        uint32_t Jeu, Periode;
        bool Resultat;
        uint32_t Lu1, LuBlanc, Liens;
    } kCas[] = {
        {"detacher sans jeu", 0, 2, false, 0, 0, 0},
        {"attacher au trimestre", latin, 2, true, latin, 0, 1},
        {"le meme jeu", latin, 1, true, latin, 0, 1},
        {"un autre jeu", grec, 5, true, grec, 0, 1},
        {"brevet blanc a part", blanc, brevetBlanc, true, grec, blanc, 2},
        {"detacher", 0, 6, true, 0, blanc, 1},
    };
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.Nom);
        EXPECT_EQ(EleveAffecterJeu(k.Jeu, k.Periode), k.Resultat);
        // A semester reads the link stored with period 1; 0 names no period.
        EXPECT_EQ(JeuCoefficientsDeEleve(4), k.Lu1);
        EXPECT_EQ(JeuCoefficientsDeEleve(brevetBlanc), k.LuBlanc);
        EXPECT_EQ(JeuCoefficientsDeEleve(0), 0u);
        EXPECT_EQ(RelationsEleveJeuNombre(), k.Liens);
        // Assigning and reading both work on the current pupil, so the cursor must still be on him
        // for the next case.
        EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), eleves[0]);
    }
    // Three pupils, one missing: the set holds the two attached.
    LongSet choisis{};
    LongSetInitialiser(choisis);
    for (uint32_t e : {eleves[1], 99u, eleves[2]}) LongSetAjouter(e, choisis);
    // The call changes the set it is given: 99 names no pupil and is taken out, leaving what was
    // really attached. The numbers are read from index 1.
    ElevesAffecterJeu(choisis, latin, 3);
    ASSERT_EQ(choisis.Nombre, 2u);
    EXPECT_EQ(choisis[1], eleves[1]);
    EXPECT_EQ(choisis[2], eleves[2]);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(eleves[2], 1), latin);
    // A set given and missing changes nothing.
    ElevesAffecterJeu(choisis, 99, 1);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(eleves[2], 1), latin);
    LongSetLiberer(choisis);
    // The tables' port answers for a period code, 0 being the selection's.
    AffichagePeriodes.Selection.Periode = brevetBlanc;
    EXPECT_EQ(NotesDonnees.JeuCoefficientsEleve(eleves[0], 0), blanc);
    EXPECT_EQ(NotesDonnees.JeuCoefficientsEleve(eleves[1], 2), latin);
}

// Deleting a set takes its links and its coefficients; a class's standard coefficients copied into
// a set; whether the class's sets all give a service its coefficient.
TEST_F(JeuxCoefficients_, SuppressionCopieEtCoefficients) {
    const uint32_t latin = Jeu(classes[0], "Latin", 1), autre = Jeu(classes[1], "Latin", 1);
    ASSERT_TRUE(RelationEleveJeuCreer(eleves[0], latin, 1));
    ASSERT_TRUE(RelationEleveJeuCreer(eleves[1], autre, 1));
    tvl::Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = maths;
    s.Classe = classes[0];
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t service = StockageNumeroRecordCourant(UniteServices().Table());
    ASSERT_TRUE(EcrireCoefficientGeneralClasse(classes[0], maths, 1, 0x0300));
    // Together with the two later checks this shows the rule: false while the set lacks the
    // class's value, true once both hold 0x0300, false again when the set goes to 0x0200.
    EXPECT_FALSE(NotesDonnees.JeuxDonnentCoefficientGeneral(classes[0], service, 1)) << "the set has 1.00";
    // ServiceAffecterCoefficientGeneral receives no period, so the selection has to be set before
    // it is called.
    AffichagePeriodes.Selection.Periode = 1;
    ClasseCopierCoefficientsDansJeu(classes[0], latin, 1, 1);
    // One coefficient belongs to the class and one to the set; the copy leaves the class's own in
    // place.
    EXPECT_EQ(CoefficientsGenerauxNombre(), 2u);
    EXPECT_TRUE(NotesDonnees.JeuxDonnentCoefficientGeneral(classes[0], service, 1));
    // The next calls do not name the service: they work on the current one.
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
    EXPECT_EQ(CoefficientGeneralDuService(0, latin, 2), 0x0300);
    ServiceAffecterCoefficientGeneral(latin, 0x0200);
    EXPECT_EQ(CoefficientGeneralDuService(0, latin, 2), 0x0200);
    EXPECT_FALSE(NotesDonnees.JeuxDonnentCoefficientGeneral(classes[0], service, 1));

    // Only what refers to latin goes with it. The other class's set and its pupil's link are the
    // ones still counted.
    ASSERT_TRUE(JeuCoefficientsSupprimerParNumero(latin));
    EXPECT_EQ(JeuxCoefficientsNombre(), 1u);
    EXPECT_EQ(RelationsEleveJeuNombre(), 1u);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 1u) << "the class's own coefficient stays";
    EXPECT_FALSE(JeuCoefficientsSupprimerParNumero(latin));
    // A pupil's deletion takes his link.
    ExecuterEtapeSuppressionEleve(CascadeEleve::JeuxCoefficients, eleves[1]);
    EXPECT_EQ(RelationsEleveJeuNombre(), 0u);
}

TEST_F(JeuxCoefficients_, OrdreDesLibellesEtStandard) {
    // "Bilingue" is created before "Allemand", so record order and label order differ and the
    // ranks below can only come from the labels.
    const uint32_t b = Jeu(classes[0], "Bilingue", 1), a = Jeu(classes[0], "Allemand", 1);
    Jeu(classes[0], "Zeta", brevetBlanc);
    Jeu(classes[1], "Autre", 1);
    // The count takes no argument. It uses the current class and the selected period, where 3
    // reads the sets stored under period 1: two, without "Zeta" and the other class's "Autre".
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classes[0]));
    AffichagePeriodes.Selection.Periode = 3;
    EXPECT_EQ(JeuxCoefficientsCompterClasse(), 2u);
    const uint32_t premier = JeuxCoefficientsPositionPremier(classes[0], 2);
    ASSERT_NE(premier, 0u);
    // Ranks start at 1, and both 0 and a rank past the last set are refused.
    EXPECT_FALSE(JeuxCoefficientsAllerAuNieme(0, classes[0], 1));
    ASSERT_TRUE(JeuxCoefficientsAllerAuNieme(1, classes[0], 1));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteJeuxCoefficients().Table()), a);
    ASSERT_TRUE(JeuxCoefficientsAllerAuNieme(2, classes[0], 1));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteJeuxCoefficients().Table()), b);
    EXPECT_FALSE(JeuxCoefficientsAllerAuNieme(3, classes[0], 1)) << "the mock exam's set is not the period's";
    std::string texte;
    // Positions follow the label order, so the one after premier is "Bilingue". Position 0 stands
    // for no set: it gives the standard label, or the period's own name for the mock exam.
    JeuCoefficientsLibelle(3, premier + 1, texte);
    EXPECT_EQ(texte, "Bilingue");
    JeuCoefficientsLibelle(3, 0, texte);
    EXPECT_EQ(texte, TraduireCle("TvlJeuCoefficientStandard"));
    // Without this check, a key that has no translation could pass the comparison above, since
    // both sides would hold the same text.
    EXPECT_NE(texte, "TvlJeuCoefficientStandard");
    JeuCoefficientsLibelle(brevetBlanc, 0, texte);
    EXPECT_EQ(texte, TraduireCle("TvlPeriodeBrevetBlanc"));
    AffichagePeriodes.Selection.Periode = brevetBlanc;
    EXPECT_EQ(JeuxCoefficientsCompterClasse(), 1u);
}

// From another file: a set found by its class, period and label, or a link found by its pupil and
// period, is only paired; the others are created; a set of a class this base lacks is not.
TEST_F(JeuxCoefficients_, FusionAppariement) {
    const uint32_t latin = Jeu(classes[0], "Latin", 1);
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // Takes the place of the hook that records which Ident of the file became which Ident of the
    // base, so the pairs can be checked. It must be set before the load.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) {
        paires.push_back({lu, base});
        return true;
    };
    const std::string c = JeuHex(Ident(UniteClasses(), classes[0])), p1 = JeuHex(Ident(UnitePeriodes(), 1));
    // In this mode a load adds to the table instead of replacing its content.
    ModeTransfert = true;
    // Three records: 0x50 is "LATIN", which matches the base's "Latin" ignoring case; 0x51 is
    // "Grec", which is new; 0x52 is "Grec" for class 0x63, which does not exist here. Only the
    // first two are paired.
    FluxBaseMemoire flux(essai::Hex(("50000000 00 000000" + c + p1 + "054C4154494E 00000000000000 000000" + "51000000 00 000000" + c +
                                     p1 + "04477265630000000000000000 000000" + "52000000 00 000000 63000000" + p1 +
                                     "04477265630000000000000000 000000")
                                        .c_str()));
    JeuxCoefficientsCharger(flux, 3);
    ASSERT_EQ(JeuxCoefficientsNombre(), 2u);
    EXPECT_EQ(LibelleJeuCoefficients(latin), "Latin") << "the base's set unchanged";
    const uint32_t identLatin = Ident(UniteJeuxCoefficients(), latin);
    ASSERT_EQ(paires.size(), 2u);
    EXPECT_EQ(paires[0], std::make_pair(0x50u, identLatin));
    EXPECT_EQ(paires[1].first, 0x51u);
    // The set that was only paired takes no new Ident: the counter goes from 1 to 2 for "Grec"
    // alone.
    EXPECT_EQ(CompteurIdent(33), 2u);
    // Links: the pupil's link for the period is paired, unchanged.
    ASSERT_TRUE(RelationEleveJeuCreer(eleves[0], latin, 1));
    paires.clear();
    const std::string e0 = JeuHex(Ident(UniteEleves(), eleves[0])), e1 = JeuHex(Ident(UniteEleves(), eleves[1]));
    const std::string j = JeuHex(identLatin);
    // The first link repeats one that the base has and is paired with it; the second is created.
    // Both end up as pairs, but the table grows by one only.
    FluxBaseMemoire liens(essai::Hex(("60000000" + e0 + j + p1 + "61000000" + e1 + j + p1).c_str()));
    RelationsEleveJeuCharger(liens, 2);
    EXPECT_EQ(RelationsEleveJeuNombre(), 2u);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(eleves[0], 1), latin);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(eleves[1], 1), latin);
    EXPECT_EQ(paires.size(), 2u);
}

// An older pupils record carried his set's Ident: the pupil is linked to it for period 1.
TEST_F(JeuxCoefficients_, LienDUnAncienEleve) {
    const uint32_t latin = Jeu(classes[0], "Latin", 1);
    // The pupil is given by record number and the set by Ident, the form an old file holds. The
    // second call passes an Ident no set has, and it creates no link.
    NotesDonnees.LierJeuCoefficientsEleve(eleves[2], Ident(UniteJeuxCoefficients(), latin));
    NotesDonnees.LierJeuCoefficientsEleve(eleves[1], 0x63);
    EXPECT_EQ(RelationsEleveJeuNombre(), 1u);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(eleves[2], 3), latin);
}

// What hangs on a class or a subject goes with it: the class's sets with their links and
// coefficients, the subject's coefficients in every class.
TEST_F(JeuxCoefficients_, SuppressionsEnCascade) {
    const uint32_t latin = Jeu(classes[0], "Latin", 1), autre = Jeu(classes[1], "Latin", 1);
    ASSERT_TRUE(RelationEleveJeuCreer(eleves[0], latin, 1));
    ASSERT_TRUE(RelationEleveJeuCreer(eleves[1], autre, 1));
    ASSERT_TRUE(CoefficientGeneralCreer(maths, 0, latin, classes[0], 0x0200, 1));
    // The third argument is the set, and 0 makes this the class's standard coefficient. It has to
    // go with the class just as the set's does.
    ASSERT_TRUE(CoefficientGeneralCreer(maths, 0, 0, classes[0], 0x0300, 1));
    ASSERT_TRUE(CoefficientGeneralCreer(maths, 0, autre, classes[1], 0x0400, 1));
    // Both of the first class's coefficients, its set and its link go, which leaves one of each
    // for the second class.
    UniteClasses().AnnoncerSuppression(classes[0]);
    EXPECT_EQ(JeuxCoefficientsNombre(), 1u);
    EXPECT_EQ(RelationsEleveJeuNombre(), 1u);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 1u);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(eleves[1], 1), autre);
    UniteMatieres().AnnoncerSuppression(maths);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u);
    EXPECT_EQ(JeuxCoefficientsNombre(), 1u) << "the set stays without coefficients";
}

} // namespace
