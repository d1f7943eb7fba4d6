// The appraisals: one record per pupil, class, service, period and kind; the evolution codes of
// kind 8; the three disk layouts byte for byte with their unknown references and cut records; the
// conversions of old bases; the evolution rules; the copy to another period; a deleted pupil's
// appraisals going with him.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "ComptesEssai.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

// First day of the school year, as a day number; the year's last day and the dates of the periods
// made by Periode_ are counted from it, so all of them span 45900 to 46264.
constexpr double kAprDebut = 45900;

// Each test starts from a prepared base with six periods, one class and one pupil who belongs to
// it for the whole year. The tests name the periods by their literal record numbers 1 to 6, so
// adding or reordering periods in SetUp would shift what they check.
class Appreciations_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kAprDebut;
        c.DernierJour = kAprDebut + 364;
        EcrireCalendrier(c);
        for (int i = 0; i < 6; ++i) Periode_("P" + std::to_string(i + 1));
        classe = Classe_("6A");
        eleve = Eleve_("DURAND");
        // The relation comes last because it needs both record numbers. It covers the whole year:
        // without it the pupil has no class, his appraisals are not valid, and the old 280-byte
        // layouts have no class to give him.
        EXPECT_TRUE(CreerRelationClasseEleve(classe, eleve, kAprDebut, kAprDebut + 364));
    }
    // The file version and the transfer mode are globals that several tests set. They are reset
    // here because a failed ASSERT leaves its test at once, and the next one would then load with
    // a leftover version or mode.
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        ModeTransfert = false;
        essai::RendreBase();
    }
    // Returns the record number, not the ident: creation leaves the table's cursor on the new
    // record and the number is read from there. The checks in these helpers are EXPECT because
    // ASSERT can only be used in a function returning void.
    static uint32_t Eleve_(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static uint32_t Classe_(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    // A period of no scheme, so that no period answers a category and rank.
    static uint32_t Periode_(const std::string& nom) {
        Periode p;
        PeriodesInitialiserEnregistrement(p);
        p.Nom.Affecter(nom);
        p.Genre = 0;
        p.Rang = 0;
        p.DateDebut = kAprDebut;
        p.DateFin = kAprDebut + 364;
        EXPECT_TRUE(UnitePeriodes().Creer(&p, CM_CREER_PERIODE));
        return StockageNumeroRecordCourant(UnitePeriodes().Table());
    }
    // The subject is always 1, so a test that wants a second service of another subject in the
    // same class builds it by hand. The parameter hides the fixture's member of the same name,
    // which a static method could not reach anyway.
    static uint32_t Service_(uint32_t classe) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Classe = classe;
        s.Matiere = 1;
        EXPECT_TRUE(UniteServices().Creer(&s, CM_CREER_SERVICE));
        return StockageNumeroRecordCourant(UniteServices().Table());
    }
    // Turns a record number into the ident that the disk layouts carry in their references. The
    // ident is read as the second 32-bit word of the unit's buffer, so this holds only for tables
    // whose record keeps it there. The result is 0 when the record does not exist.
    static uint32_t IdentDe(TUniteTable& u, uint32_t n) {
        uint32_t ident = 0;
        TPositionSauvee p(u.Table());
        if (StockageAllerAuRecord(u.Table(), n)) ident = reinterpret_cast<const uint32_t*>(u.Tampon())[1];
        return ident;
    }
    // Record numbers, not idents; the byte layouts need them passed through IdentDe first.
    uint32_t classe = 0, eleve = 0;
};

TEST_F(Appreciations_, UneParEleveClasseServicePeriodeGenre) {
    // The arguments run pupil, class, service, kind, period, text. Service 0 makes a general
    // appraisal, and pupil 0 an appraisal of the class itself.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 2, "Bon trimestre"));
    const uint32_t compteur = UniteAppreciations().Compteur();
    EXPECT_FALSE(CreerAppreciation(eleve, classe, 0, 1, 2, "Encore")) << "the unique index holds the key";
    // A refused creation must leave the counter as it was, so no ident is used up by a duplicate
    // key or by an unknown pupil or class.
    EXPECT_EQ(UniteAppreciations().Compteur(), compteur);
    EXPECT_FALSE(CreerAppreciation(999, classe, 0, 1, 2, "x")) << "no such pupil";
    EXPECT_FALSE(CreerAppreciation(eleve, 999, 0, 1, 2, "x")) << "no such class";
    EXPECT_EQ(UniteAppreciations().Compteur(), compteur);
    EXPECT_TRUE(CreerAppreciation(eleve, classe, 0, 2, 2, "Autre colonne"));
    // The literal is cut after the accented letter because a hexadecimal escape takes every hex
    // digit that follows: the a and b of the next letters would be read as part of the character
    // code.
    EXPECT_TRUE(CreerAppreciation(0, classe, 0, kGenreClasse, 2, "Classe agr\xE9" "able"));
    ASSERT_TRUE(AppreciationGeneraleTrouver(eleve, 1, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Bon trimestre");
    EXPECT_TRUE(AppreciationColonneExiste(2, classe, 2));
    EXPECT_FALSE(AppreciationColonneExiste(3, classe, 2));
    // A negative kind is answered with false like an absent one.
    EXPECT_FALSE(AppreciationColonneExiste(-1, classe, 2));
    std::array<uint32_t, 7> n{};
    CompterAppreciationsParGenre(n);
    // The slots are not the kinds themselves: the two pupil appraisals, of kinds 1 and 2 and
    // without a service, are both counted at index 3.
    EXPECT_EQ(n, (std::array<uint32_t, 7>{0, 0, 0, 2, 0, 0, 0})) << "kind 9 is not counted";
}

// The count of a teacher's appraisals follows the teachers' cursor, whoever is connected.
TEST_F(Appreciations_, AppreciationsDuProfesseurCourant) {
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t dupont = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    const uint32_t sien = Service_(classe);
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Classe = classe;
    s.Matiere = 2;
    ASSERT_TRUE(UniteServices().Creer(&s, CM_CREER_SERVICE));
    const uint32_t autre = StockageNumeroRecordCourant(UniteServices().Table());
    // Creating the other service left the cursor on it. ServiceCourant writes through the cursor,
    // so without this move the teacher would be given to the wrong service.
    StockageAllerAuRecord(UniteServices().Table(), sien);
    ServiceCourant().Professeur = martin;
    ASSERT_TRUE(StockageModifierRecord(UniteServices().Table()));
    // Two appraisals lie in the teacher's service, one in a service that is not his and one in no
    // service at all, hence the 2 expected for him.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, sien, 1, 1, "Bien"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, sien, 2, 1, "Assez bien"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, autre, 1, 1, "Passable"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 1, "G\xE9n\xE9rale"));
    // The second and third rows swap the two teachers: the count must stay with the one under the
    // cursor, 2 for martin and 0 for dupont, although the other one is connected. Connecte 0 means
    // nobody is.
    const struct {
        uint32_t Courant, Connecte, Attendu;
    } cas[] = {{martin, 0, 2}, {martin, dupont, 2}, {dupont, martin, 0}};
    essai::ConnexionDonnees connexion;
    for (const auto& c : cas) {
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.Connecte));
        // The cursor is placed after the connection, so that whatever connecting does to it cannot
        // decide the count.
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), c.Courant));
        EXPECT_EQ(CompterAppreciationsProfesseur(), c.Attendu) << c.Courant << " " << c.Connecte;
    }
}

TEST_F(Appreciations_, ChaqueMutateurDansSonCrochet) {
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 1, "Texte"));
    // The journal records the calls of the unit named here, so this must be set before a Journal
    // is put to use.
    essai::Journal::Observee = &UniteAppreciations();
    {
        // The block ends this journal's life before the second one starts, which is why the second
        // text begins again at 1.
        essai::Journal j;
        ASSERT_TRUE(ModifierIntituleAppreciation(std::string(300, 'a')));
        // The text field holds at most 255 characters behind a length byte; the 300 given are cut
        // and the change still succeeds.
        EXPECT_EQ(AppreciationCourante().Texte.Longueur, 255);
        SupprimerAppreciation();
        // One group per call, closed by a bar: first the change of text, then the deletion. The
        // empty command stack checked next shows that both were closed.
        EXPECT_EQ(j.Texte(), "V1 S1/0:n1 M D1 | V2 S2/0:n1 M D2 |");
        EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    }
    EXPECT_EQ(AppreciationsNombre(), 0u);
    // A record no longer there: nothing journalled.
    essai::Journal j;
    DetruireAppreciation();
    EXPECT_EQ(j.Texte(), "V1 D1 |");
}

// One image to judge: the flags say whether the pupil and the service are filled in or left at 0.
struct AprCasValide {
    const char* Nom;
    bool AvecEleve;
    bool AvecService;
    int32_t Genre;
    bool Valide;
};

TEST_F(Appreciations_, ValiditeDUneImage) {
    const uint32_t service = Service_(classe);
    // This pupil gets no class relation, which is what makes an appraisal naming him invalid
    // further down.
    const uint32_t sansClasse = Eleve_("SANSCLASSE");
    // Without a pupil, an appraisal inside a service is valid only as a class appraisal: kind 1 is
    // refused there. Outside any service the pupil-less kind 4 passes.
    const AprCasValide cas[] = {
        {"classe dans un service", false, true, kGenreClasse, true},
        {"sans eleve dans un service", false, true, 1, false},
        {"generale sans eleve", false, false, 4, true},
        {"eleve de la classe", true, true, 1, true},
    };
    for (const auto& c : cas) {
        Appreciation r;
        AppreciationInitialiserBuffer(r);
        r.Eleve = c.AvecEleve ? eleve : 0;
        r.Classe = classe;
        r.Service = c.AvecService ? service : 0;
        r.Genre = c.Genre;
        EXPECT_EQ(AppreciationEstValide(r), c.Valide) << c.Nom;
    }
    Appreciation r;
    AppreciationInitialiserBuffer(r);
    r.Eleve = sansClasse;
    EXPECT_FALSE(AppreciationEstValide(r)) << "no class during the year";
    r.Eleve = 4242;
    EXPECT_FALSE(AppreciationEstValide(r)) << "no such pupil";
    r.Eleve = eleve;
    // ModifierHistoriqueEleve acts on the current pupil, so the cursor must be on him first;
    // otherwise another pupil would become historical and the last check would prove nothing.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    EXPECT_FALSE(AppreciationEstValide(r)) << "historical";
}

// The walks and the report-card tests read the pupils, services and periods as they are current.
TEST_F(Appreciations_, ParcoursEtBulletin) {
    const uint32_t service = Service_(classe);
    // Four records with overlapping keys: two of the pupil and two of the class, two in the
    // service and two outside it, three in period 2 and one in period 3. The counts below follow
    // from that spread.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, kGenreReleve, 2, "Relev\xE9"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 2, "G\xE9n\xE9rale"));
    ASSERT_TRUE(CreerAppreciation(0, classe, 0, kGenreClasse, 2, "Classe"));
    ASSERT_TRUE(CreerAppreciation(0, classe, service, kGenreClasse, 3, "Classe dans le service"));
    // The walks take no key argument; they read it from the current pupil, service, class and
    // period. All four cursors are therefore set before the first count.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    StockageAllerAuRecord(UniteServices().Table(), service);
    StockageAllerAuRecord(UniteClasses().Table(), classe);
    StockageAllerAuRecord(UnitePeriodes().Table(), 2);
    EXPECT_EQ(CompterParcours(AppreciationsParcourir), 4u);
    EXPECT_EQ(CompterParcours(ServiceParcourirAppreciations), 2u);
    EXPECT_EQ(CompterParcours(EleveParcourirAppreciations), 2u);
    EXPECT_EQ(CompterParcours(EleveParcourirAppreciationsGenerales), 1u);
    // The three records of period 2; the class appraisal made in the service belongs to period 3.
    EXPECT_EQ(CompterParcours(PeriodeParcourirAppreciations), 3u);
    EXPECT_EQ(CompterParcours(ClasseParcourirAppreciationsClasse), 1u);
    EXPECT_FALSE(AppreciationBulletinServiceExiste(classe, 2)) << "a transcript appraisal only";
    // The first pupil appraisal of a report-card column in this service: it alone turns the answer
    // from false to true.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, 2, 2, "Colonne 2"));
    // Creation left the cursor on the fifth record. It is moved to the first so that the check
    // after the two tests can tell a kept cursor from one that simply stayed at the end.
    StockageAllerAuRecord(UniteAppreciations().Table(), 1);
    EXPECT_TRUE(AppreciationBulletinServiceExiste(classe, 2));
    EXPECT_TRUE(AppreciationBulletinExiste(classe, 2));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteAppreciations().Table()), 1u) << "cursor kept";
    // Period 3 holds an appraisal in this service, but a class one without a pupil, and that does
    // not count.
    EXPECT_FALSE(AppreciationBulletinServiceExiste(classe, 3));
}

// The text given for a kind 8 appraisal and the code it becomes; code 0 is for a text that is no
// evolution sign.
struct AprCasEvolutionTexte {
    const char* Texte;
    uint8_t Code;
};

TEST_F(Appreciations_, CodesEvolutionEtTextesVides) {
    // The whole text must be the sign, so two plus signs give no code.
    const AprCasEvolutionTexte cas[] = {{"+", 1}, {"=", 2}, {"-", 3}, {"x", 0}, {"", 0}, {"++", 0}};
    // The six cases share pupil, class, service and kind, so each takes its own period to satisfy
    // the unique key. They use up periods 1 to 6; a seventh case would need a seventh period.
    uint32_t periode = 1;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, kGenreEvolution, periode++, c.Texte));
        // For kind 8 the length byte of the text holds the code and no characters follow from it.
        // Reading such a record as an ordinary text would take the code for a length.
        EXPECT_EQ(AppreciationCourante().Texte.Longueur, c.Code);
        EXPECT_EQ(AppreciationEstVide(), c.Code == 0);
        std::string t;
        AppreciationTexteCourant(false, t);
        EXPECT_EQ(t, c.Code ? std::string(c.Texte) : std::string());
    }
    // The cursor is still on the last case, whose text gave code 0; a code set on it makes it no
    // longer empty.
    ASSERT_TRUE(ModifierEvolutionAppreciation(kEvolutionMoins));
    EXPECT_FALSE(AppreciationEstVide());
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 1, "    "));
    EXPECT_TRUE(AppreciationEstVide()) << "spaces only";
    ASSERT_TRUE(ModifierIntituleAppreciation("Tr\xE8s bon \xE9l\xE8ve"));
    EXPECT_FALSE(AppreciationEstVide());
    std::string masque;
    AppreciationTexteCourant(true, masque);
    // Masking gives one star per character, spaces included: 4 + 1 + 3 + 1 + 5 = 14 here, and 12
    // for the next text.
    EXPECT_EQ(masque, std::string(14, '*'));
    ModifierIntituleAppreciation("Douze carac.");
    AppreciationTexteCourant(true, masque);
    EXPECT_EQ(masque, "************");
}

TEST_F(Appreciations_, Disque284OctetsEtRelecture) {
    const uint32_t service = Service_(classe);
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, 1, 3, "Bien"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, kGenreEvolution, 3, "="));
    FluxBaseMemoire flux;
    AppreciationsSauver(flux, nullptr);
    // A record is 28 bytes of fixed fields plus a text field of 256, the length byte and 255
    // characters, which makes 284.
    ASSERT_EQ(flux.Octets().size(), 2u * 284);
    // The base keeps references as record numbers but the file carries idents, so the expected
    // bytes are built from idents. Saving must translate them one way and loading the other.
    const uint32_t ie = IdentDe(UniteEleves(), eleve), ic = IdentDe(UniteClasses(), classe), is = IdentDe(UniteServices(), service),
                   ip = IdentDe(UnitePeriodes(), 3);
    essai::Octets texte(284), evolution(284);
    texte.U32(0, 1).U32(8, ie).U32(12, ic).U32(16, is).U32(20, ip).U32(24, 1).Texte(28, "Bien");
    // The evolution record has the same layout, with code 2 in the length byte at offset 28 and
    // zeros where the characters would be.
    evolution.U32(0, 2).U32(8, ie).U32(12, ic).U32(16, is).U32(20, ip).U32(24, 8).U8(28, 2);
    std::vector<uint8_t> attendu = texte.Vecteur();
    const auto e = evolution.Vecteur();
    attendu.insert(attendu.end(), e.begin(), e.end());
    EXPECT_EQ(flux.Octets(), attendu);
    // Read back into an empty table: the same records, written again to the same bytes.
    AppreciationsDefinirTable();
    FluxBaseMemoire lu(flux.Octets());
    // The second argument is the number of records to read from the stream.
    AppreciationsCharger(lu, 2);
    ASSERT_EQ(AppreciationsNombre(), 2u);
    // The search takes service, pupil, kind, class, period, an order different from that of
    // CreerAppreciation. Mixed-up arguments still compile.
    ASSERT_TRUE(AppreciationTrouver(service, eleve, kGenreEvolution, classe, 3));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionEgal);
    FluxBaseMemoire relu;
    AppreciationsSauver(relu, nullptr);
    EXPECT_EQ(relu.Octets(), flux.Octets());
}

// The two 280-byte layouts: the class comes from the pupil's class at the year's first date.
TEST_F(Appreciations_, Disques280SansClasse) {
    const uint32_t ie = IdentDe(UniteEleves(), eleve), ip = IdentDe(UnitePeriodes(), 4);
    essai::Octets r(280);
    // This layout has no class field, so the period moves to offset 16, the kind to 20 and the
    // text to 24: 24 + 256 = 280. Offset 12 stays 0.
    r.U32(0, 7).U32(8, ie).U32(16, ip).U32(20, 2).Texte(24, "Ancien");
    // The layout is chosen by the version of the file being read, so it must be set before the
    // load.
    VersionFichierLu = {1, 9, 0, 0};
    FluxBaseMemoire flux(r.Vecteur());
    AppreciationsCharger(flux, 1);
    ASSERT_TRUE(AppreciationsTrouverParIdent(7));
    EXPECT_EQ(AppreciationCourante().Classe, classe);
    EXPECT_EQ(AppreciationCourante().Periode, 4u);
    EXPECT_EQ(AppreciationCourante().Genre, 2);
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Ancien");
    // Loading ident 7 must raise the counter to at least 7, or a later creation could hand out an
    // ident already in use.
    EXPECT_GE(UniteAppreciations().Compteur(), 7u);
}

// A period as the oldest layout gives it, by category and rank, and the period number it must
// become.
struct AprCasCategorie {
    uint8_t Categorie, Rang;
    int PeriodesEnPlus; // above the six
    uint32_t Periode;   // 0: dropped
};

TEST_F(Appreciations_, Disques280CategorieEtRang) {
    // Category 1 starts at period 1, category 2 at 4, category 3 at 6 and category 4 at 7, with
    // the rank added: 2/1 gives 4 + 1 = 5. A rank beyond its category is dropped instead of
    // running into the next one, so 1/3 does not become 4. Period 7 counts only if it exists,
    // hence the two rows for 4/0.
    const AprCasCategorie cas[] = {
        {1, 0, 0, 1}, {1, 2, 0, 3}, {1, 3, 0, 0}, {2, 1, 0, 5}, {2, 2, 0, 0}, {3, 0, 0, 6}, {4, 0, 0, 0}, {4, 0, 1, 7},
    };
    const uint32_t ie = IdentDe(UniteEleves(), eleve);
    VersionFichierLu = {1, 0, 4, 3};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Categorie) << "/" << int(c.Rang) << " +" << c.PeriodesEnPlus);
        // The period added here stays for the rest of the loop, so a row that relies on there
        // being six periods must come before this one.
        if (c.PeriodesEnPlus) Periode_("P7");
        AppreciationsDefinirTable();
        essai::Octets r(280);
        // Category and rank take one byte each at 20 and 21 and the text starts at 22. It ends at
        // 22 + 256 = 278, which leaves two bytes unused at the end of the 280.
        r.U32(0, 3).U32(8, ie).U32(16, 1).U8(20, c.Categorie).U8(21, c.Rang).Texte(22, "Vieux");
        FluxBaseMemoire flux(r.Vecteur());
        AppreciationsCharger(flux, 1);
        ASSERT_EQ(AppreciationsNombre(), c.Periode ? 1u : 0u);
        if (!c.Periode) continue;
        ASSERT_TRUE(AppreciationsTrouverParIdent(3));
        EXPECT_EQ(AppreciationCourante().Periode, c.Periode);
        EXPECT_EQ(AppreciationCourante().Classe, classe);
        EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Vieux");
    }
}

// A period record of that category and rank comes before the fixed mapping.
TEST_F(Appreciations_, Disque280PeriodeDeCategorieTrouvee) {
    Periode p;
    PeriodesInitialiserEnregistrement(p);
    p.Nom.Affecter("Semestre 2");
    p.Genre = 2;
    p.Rang = 1;
    ASSERT_TRUE(UnitePeriodes().Creer(&p, CM_CREER_PERIODE));
    // The seventh period of the base. The fixed mapping would give 5 for category 2 and rank 1, so
    // the result tells which of the two rules was applied.
    const uint32_t s2 = StockageNumeroRecordCourant(UnitePeriodes().Table());
    VersionFichierLu = {1, 0, 4, 0};
    essai::Octets r(280);
    r.U32(0, 3).U32(8, IdentDe(UniteEleves(), eleve)).U32(16, 1).U8(20, 2).U8(21, 1).Texte(22, "S2");
    FluxBaseMemoire flux(r.Vecteur());
    AppreciationsCharger(flux, 1);
    ASSERT_TRUE(AppreciationsTrouverParIdent(3));
    EXPECT_EQ(AppreciationCourante().Periode, s2);
}

// Says which references of the record can be found in the base, and whether the record survives
// the load.
struct AprCasReference {
    const char* Nom;
    bool EleveConnu, ServiceConnu, PeriodeConnue;
    int32_t Genre;
    bool Garde;
};

// An unknown reference becomes 0; the record is dropped when it no longer means anything.
TEST_F(Appreciations_, ReferencesInconnues) {
    const uint32_t service = Service_(classe);
    // An unknown period drops the record. An unknown pupil drops it only where a pupil is needed:
    // kind 1 in a service goes, kind 9 in the same service stays, and so does kind 4 outside any
    // service. An unknown service turns the appraisal into a general one.
    const AprCasReference cas[] = {
        {"tout connu", true, true, true, 1, true},
        {"periode inconnue", true, true, false, 1, false},
        {"eleve inconnu dans un service", false, true, true, 1, false},
        {"eleve inconnu, appreciation de classe", false, true, true, 9, true},
        {"eleve inconnu, sans service", false, false, true, 4, true},
        {"service inconnu: generale", true, false, true, 2, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        AppreciationsDefinirTable();
        essai::Octets r(284);
        // The three large numbers are idents that no record of this small base holds. The class is
        // known in all the rows.
        r.U32(0, 11)
            .U32(8, c.EleveConnu ? IdentDe(UniteEleves(), eleve) : 77777)
            .U32(12, IdentDe(UniteClasses(), classe))
            .U32(16, c.ServiceConnu ? IdentDe(UniteServices(), service) : 88888)
            .U32(20, c.PeriodeConnue ? IdentDe(UnitePeriodes(), 2) : 99999)
            .U32(24, uint32_t(c.Genre))
            .Texte(28, "t");
        FluxBaseMemoire flux(r.Vecteur());
        AppreciationsCharger(flux, 1);
        ASSERT_EQ(AppreciationsNombre(), c.Garde ? 1u : 0u);
        if (!c.Garde) continue;
        ASSERT_TRUE(AppreciationsTrouverParIdent(11));
        EXPECT_EQ(AppreciationCourante().Eleve, c.EleveConnu ? eleve : 0u);
        EXPECT_EQ(AppreciationCourante().Service, c.ServiceConnu ? service : 0u);
    }
}

// A file version and the record size that goes with it.
struct AprCasCoupe {
    VersionFichier Version;
    uint32_t Taille;
};

TEST_F(Appreciations_, EnregistrementCoupeRefuseLeChargement) {
    const AprCasCoupe cas[] = {{{1, 0, 4, 0}, 280}, {{1, 5, 0, 0}, 280}, {VersionFichier{}, 284}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Taille);
        AppreciationsDefinirTable();
        VersionFichierLu = c.Version;
        essai::Octets r(c.Taille);
        r.U32(0, 1).U32(8, IdentDe(UniteEleves(), eleve));
        std::vector<uint8_t> octets = r.Vecteur();
        // The copy is needed because inserting a vector's own range into itself is undefined: the
        // iterators may dangle once it grows.
        const std::vector<uint8_t> premier = octets;
        // The second record lacks its last byte, so the stream holds 284 + 283 = 567 bytes in the
        // last case while two records are announced.
        octets.insert(octets.end(), premier.begin(), premier.begin() + c.Taille - 1);
        FluxBaseMemoire flux(octets);
        try {
            AppreciationsCharger(flux, 2);
            ADD_FAILURE() << "a cut record is refused";
        } catch (const EChargementBase& e) {
            // Any exception of the type would pass the catch; the message, in single-byte
            // characters, shows that the cut was the cause.
            EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
        }
    }
}

// Before 8.0.0.0 a class appraisal was a pupil-less kind 1; the other pupil-less kinds go.
TEST_F(Appreciations_, ConversionAppreciationsDeClasse) {
    // Three records for the conversion: the first becomes kind 9, the second has no pupil and is
    // neither kind 1 nor kind 9, so it goes, and the third has a pupil and stays as it is.
    ASSERT_TRUE(CreerAppreciation(0, classe, 0, 1, 1, "Classe"));
    ASSERT_TRUE(CreerAppreciation(0, classe, 0, 2, 1, "Colonne 2"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 2, 1, "El\xE8ve"));
    VersionFichierLu = {7, 5, 0, 0};
    AppreciationsCorrigerApresLecture();
    AppreciationsVerifierCoherence();
    EXPECT_EQ(AppreciationsNombre(), 2u);
    EXPECT_TRUE(AppreciationGeneraleTrouver(0, kGenreClasse, classe, 1)) << "kept at the opening's check too";
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Classe");
    EXPECT_FALSE(AppreciationGeneraleTrouver(0, 2, classe, 1));
    EXPECT_TRUE(AppreciationGeneraleTrouver(eleve, 2, classe, 1));
    // A pupil made historical loses his appraisals at the next opening.
    VersionFichierLu = VersionFichier{};
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    AppreciationsVerifierCoherence();
    // The class appraisal remains, since it names no pupil.
    EXPECT_EQ(AppreciationsNombre(), 1u);
}

// One comparison of marks. A and K are handed to EvolutionService as the displayed period's marks
// of the pupil and the class; P and C are what the hooks answer for the previous period.
struct AprCasEvolution {
    uint32_t Periode;
    uint8_t Mode;
    TNote A, K, P, C;
    uint8_t Attendu;
};

TEST_F(Appreciations_, EvolutionServiceAvecTolerance) {
    // The hooks set below capture the locals p and c by reference, so they must not stay in
    // NotesDonnees once this test ends; that is what the guard is for.
    essai::GardeCrochet garde(NotesDonnees);
    TNote p = 0, c = 0;
    // The tolerance is given in tenths of a point: 5 means that a difference of up to half a point
    // counts as no change in the rows below.
    NotesDonnees.ToleranceEvolutionDixiemes = [](uint32_t, uint32_t) { return 5u; };
    NotesDonnees.MoyenneEleveService = [&](uint32_t, uint32_t, uint32_t) { return p; };
    NotesDonnees.MoyenneClasseService = [&](uint32_t, uint32_t, uint32_t) { return c; };
    const auto note = [](uint32_t u, uint32_t h) {
        TNote n = 0;
        NoteComposer(u, h, n);
        return n;
    };
    const TNote douze = note(12, 0);
    // Mode 1 compares the pupil with himself: 12 against 12.40 is within the half point and equal,
    // 12 against 12.60 is a fall, 12 against 11.40 a rise. Periods 1 and 4 open their scheme and
    // have nothing before them, so the answer is 0. It is also 0 when a mark needed for the
    // comparison is absent or without value, and for mode 3.
    const AprCasEvolution cas[] = {
        {1, 1, douze, 0, note(12, 40), 0, 0},
        {4, 1, douze, 0, note(12, 40), 0, 0},
        {2, 1, douze, 0, note(12, 40), 0, kEvolutionEgal},
        {2, 1, douze, 0, note(12, 60), 0, kEvolutionMoins},
        {5, 1, douze, 0, note(11, 40), 0, kEvolutionPlus},
        {3, 1, kNoteAbsent, 0, note(11, 40), 0, 0},
        {3, 1, douze, 0, kNoteSansValeur, 0, 0},
        // Against the class: 12 - 10 = 2 against 11 - 10 = 1, beyond the half point.
        {2, 2, douze, note(10, 0), note(11, 0), note(10, 0), kEvolutionPlus},
        {2, 2, douze, note(10, 0), note(11, 60), note(10, 0), kEvolutionEgal},
        {2, 2, douze, note(10, 0), note(13, 0), note(10, 0), kEvolutionMoins},
        {2, 2, douze, note(10, 0), note(13, 0), kNoteSansValeur, 0},
        {2, 3, douze, note(10, 0), note(13, 0), note(10, 0), 0},
    };
    ParametresEvolution parametres;
    parametres.Affichee = true;
    // EvolutionService is given no pupil; he is taken from the pupils' cursor.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    for (const auto& e : cas) {
        SCOPED_TRACE(testing::Message() << "period " << e.Periode << " mode " << int(e.Mode) << " P " << e.P);
        parametres.Mode = e.Mode;
        // The hooks read these two variables when called, so they must be set before the call for
        // each row.
        p = e.P;
        c = e.C;
        EXPECT_EQ(EvolutionService(0, classe, e.Periode, e.A, e.K, parametres), e.Attendu);
    }
    parametres.Affichee = false;
    EXPECT_EQ(EvolutionService(0, classe, 1, douze, douze, parametres), 0);
    // Entered: the code of the pupil's kind-8 record in the displayed period.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, kGenreEvolution, 2, "+"));
    // Mode 0 returns the code entered by hand and leaves the marks aside: equal marks give a plus
    // here because the record says so.
    parametres = {true, 0};
    EXPECT_EQ(EvolutionService(0, classe, 2, douze, douze, parametres), kEvolutionPlus);
    EXPECT_EQ(EvolutionService(0, classe, 3, douze, douze, parametres), 0) << "no code in period 3";
    EXPECT_EQ(EvolutionMoyenneGenerale(classe, 2, douze, douze, douze, 0), kEvolutionPlus);
    // The last argument is the mode. With 0 the entered plus came back; with 1 the marks decide
    // and the same pupil and period give a minus.
    EXPECT_EQ(EvolutionMoyenneGenerale(classe, 2, douze, note(12, 60), douze, 1), kEvolutionMoins);
}

// A period before and after a class takes the given scheme.
struct AprCasPeriodeConvertie {
    int Schema;
    uint32_t Avant, Apres;
};

TEST_F(Appreciations_, PeriodesConvertiesAuSchema) {
    // Scheme 1 uses periods 1 to 3, scheme 2 uses 4 and 5, scheme 3 uses 6. Going from three
    // periods to two, 1 and 2 both fall into 4 and 3 into 5, so two old periods can meet in one.
    // Periods 7 and 8 are outside the schemes and stay unchanged.
    const AprCasPeriodeConvertie cas[] = {{1, 4, 1}, {1, 6, 1}, {1, 5, 2}, {1, 2, 2}, {2, 1, 4}, {2, 2, 4}, {2, 6, 4},
                                       {2, 3, 5}, {3, 1, 6}, {3, 5, 6}, {3, 7, 7}, {1, 8, 8}};
    for (const auto& c : cas) EXPECT_EQ(AppreciationConvertirPeriode(c.Schema, c.Avant), c.Apres) << c.Schema << ":" << c.Avant;
}

// The pupil's class changed scheme: his appraisals move to the periods of the new one, unless the
// place is taken.
TEST_F(Appreciations_, PeriodesDeLElevesAuNouveauRythme) {
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 4, "S1"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 2, 5, "S2"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 3, 6, "Ann\xE9" "e"));
    // Same kind as the first record. Under scheme 1 both 4 and 6 become period 1; the first record
    // gets there before it, so this one must stay in period 6 rather than break the unique key.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 6, "Occup\xE9"));
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    int schema = 1;
    // The scheme reaches the callback as an untyped pointer, so it must point to an int that lives
    // until the walk is over.
    EleveParcourirAppreciations(AppreciationConvertirPeriodeRythme, &schema);
    // Only the first element names the tuple: the list's type is deduced from it and the other
    // braces are converted to that type.
    for (const auto& [genre, periode, texte] : {std::tuple{1, 1u, "S1"}, {2, 2u, "S2"}, {3, 1u, "Ann\xE9" "e"}, {1, 6u, "Occup\xE9"}}) {
        ASSERT_TRUE(AppreciationGeneraleTrouver(eleve, genre, classe, periode)) << texte;
        EXPECT_EQ(AppreciationCourante().Texte.Texte(), texte);
    }
}

TEST_F(Appreciations_, CopieVersUneAutrePeriode) {
    const uint32_t service = Service_(classe);
    // A class of no period scheme: every period spans the school year.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ClasseCourante().GenreNotation = 0;
    ASSERT_TRUE(StockageModifierRecord(UniteClasses().Table()));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, 1, 1, "Trimestre 1"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, kGenreEvolution, 1, "-"));
    // This record occupies the key that the second paste will want, and so tests the replacement
    // of a text.
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, 1, 3, "D\xE9j\xE0 l\xE0"));
    TDataCopieAppreciation copie(classe, 0, service, 1);
    EXPECT_TRUE(copie.EstValide());
    // Pasting onto the source itself is refused; a change of period alone is enough to make it
    // possible.
    EXPECT_FALSE(copie.PeutColler(service, classe, 0, 1)) << "the source service in the source period";
    EXPECT_FALSE(copie.PeutColler(service, classe + 1, 0, 1));
    EXPECT_TRUE(copie.PeutColler(service, classe, 0, 2)) << "the source service in another period";
    copie.DefinirCible(service, 2);
    // The false returned does not mean that nothing was pasted: both records are found in period 2
    // just after.
    EXPECT_FALSE(copie.Coller());
    ASSERT_TRUE(AppreciationTrouver(service, eleve, 1, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Trimestre 1");
    ASSERT_TRUE(AppreciationTrouver(service, eleve, kGenreEvolution, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionMoins) << "the code, not a text";
    // Pasted again into period 3: the existing appraisal takes the copied text.
    copie.DefinirCible(service, 3);
    EXPECT_FALSE(copie.Coller());
    ASSERT_TRUE(AppreciationTrouver(service, eleve, 1, classe, 3));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Trimestre 1");
    // Kinds 1 and 8 in periods 1, 2 and 3. The second paste added only the evolution code, since
    // the kind 1 record of period 3 was already there and just changed its text.
    EXPECT_EQ(AppreciationsNombre(), 6u);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// A record of the teacher's file: its ident there, its deletion mark and the key and text it
// carries.
struct AprCasFichierProf {
    uint32_t Ident;
    uint8_t Supprime;
    bool AvecService;
    int32_t Genre;
    uint32_t Periode;
    const char* Texte;
};

// A teacher's marks file read back: his appraisals change, delete or create the base's; those he
// may not write are ignored; the idents of the file are paired with the base's.
TEST_F(Appreciations_, FichierProfesseurRelu) {
    essai::GardeCrochet garde(FichierBaseDonnees);
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // Stands in for the pairing of idents and notes each pair in the order it is announced: the
    // file's ident first, then the base's.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        EXPECT_EQ(table, 50);
        paires.push_back({lu, base});
    };
    const uint32_t service = Service_(classe);
    StockageAllerAuRecord(UniteServices().Table(), service);
    // The service must belong to the teacher who is connected later, since he may only write in
    // his own services.
    ServiceCourant().Professeur = 5;
    ASSERT_TRUE(StockageModifierRecord(UniteServices().Table()));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, 1, 1, "Avant"));
    const uint32_t identAvant = AppreciationCourante().Ident;
    ASSERT_TRUE(CreerAppreciation(eleve, classe, service, 2, 1, "\xC0 supprimer"));
    // Two records exist in the base beforehand. The file changes one, deletes the other and
    // creates two, so 2 - 1 + 2 = 3 remain.
    const AprCasFichierProf cas[] = {
        {500, 0, true, 1, 1, "Apr\xE8s"},     // changed
        {501, 1, true, 2, 1, ""},             // deleted
        {502, 0, true, 3, 1, "Nouvelle"},     // created
        {503, 1, true, 1, 2, ""},             // deleted there, not here: nothing
        {504, 0, false, 4, 1, "G\xE9n\xE9rale"}, // general: his profile does not allow it
        {505, 0, true, 8, 1, ""},             // an evolution code "-", created as such
    };
    std::vector<uint8_t> octets;
    for (const auto& c : cas) {
        essai::Octets r(284);
        r.U32(0, c.Ident)
            .U8(4, c.Supprime)
            .U32(8, IdentDe(UniteEleves(), eleve))
            .U32(12, IdentDe(UniteClasses(), classe))
            .U32(16, c.AvecService ? IdentDe(UniteServices(), service) : 0)
            .U32(20, IdentDe(UnitePeriodes(), c.Periode))
            .U32(24, uint32_t(c.Genre))
            .Texte(28, c.Texte);
        // Written after the text on purpose: the empty text left a 0 in the length byte, and the
        // code must replace it.
        if (c.Genre == kGenreEvolution) r.U8(28, kEvolutionMoins);
        octets.insert(octets.end(), r.Vecteur().begin(), r.Vecteur().end());
    }
    // the file's teacher, connected as the reading of his file connects him
    essai::ProfesseursJusquA(5);
    essai::ConnexionDonnees connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(5));
    // In this mode the load merges the records into the table by their key, where an ordinary load
    // takes them as they are. It is on for this one load only.
    ModeTransfert = true;
    // The two counters are globals, so they start from 0 here to count this load alone.
    AppreciationsCreeesParTransfert = AppreciationsSupprimeesParTransfert = 0;
    FluxBaseMemoire flux(octets);
    AppreciationsCharger(flux, 6);
    ModeTransfert = false;
    connexion.QuitterModeEnseignant();
    EXPECT_EQ(AppreciationsCreeesParTransfert, 2u);
    EXPECT_EQ(AppreciationsSupprimeesParTransfert, 1u);
    EXPECT_EQ(AppreciationsNombre(), 3u);
    ASSERT_TRUE(AppreciationTrouver(service, eleve, 1, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Apr\xE8s");
    // A changed record keeps the base's ident; the file's 500 appears only in the pairing.
    EXPECT_EQ(AppreciationCourante().Ident, identAvant);
    EXPECT_FALSE(AppreciationTrouver(service, eleve, 2, classe, 1));
    ASSERT_TRUE(AppreciationTrouver(service, eleve, 3, classe, 1));
    const uint32_t identNouvelle = AppreciationCourante().Ident;
    EXPECT_LT(identNouvelle, 500u) << "a new ident of the base";
    ASSERT_TRUE(AppreciationTrouver(service, eleve, kGenreEvolution, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionMoins);
    // Six records read but three pairs: a deleted or ignored record announces none.
    ASSERT_EQ(paires.size(), 3u);
    EXPECT_EQ(paires[0], std::make_pair(500u, identAvant));
    EXPECT_EQ(paires[1], std::make_pair(502u, identNouvelle));
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    // An ordinary load keeps a record deleted in a teacher's file only while a teacher is connected.
    for (uint32_t professeur : {0u, 5u}) {
        AppreciationsDefinirTable();
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(professeur));
        FluxBaseMemoire encore(octets);
        // Only the first two records are read, one normal and one marked deleted. With nobody
        // connected the marked one is dropped and 1 remains; with teacher 5 connected both are
        // kept.
        AppreciationsCharger(encore, 2);
        connexion.QuitterModeEnseignant();
        EXPECT_EQ(AppreciationsNombre(), professeur ? 2u : 1u);
    }
}

TEST_F(Appreciations_, TransfertReleveVersBulletin) {
    essai::GardeCrochet garde(NotesDonnees);
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, kGenreReleve, 1, "Relev\xE9"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 1, "D\xE9j\xE0 \xE9" "crite"));
    // A value the transfer cannot produce here, so the check proves that it sets the count itself
    // instead of adding to it.
    uint32_t nombre = 99;
    // The transcript shows its appraisals: a copy is made in the first column, counted even when
    // one was already there.
    TransfererAppreciationsReleveVersBulletin(nombre);
    EXPECT_EQ(nombre, 1u);
    // The transcript appraisal and the first-column one that was already there, whose text must
    // not be overwritten.
    EXPECT_EQ(AppreciationsNombre(), 2u);
    ASSERT_TRUE(AppreciationGeneraleTrouver(eleve, 1, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "D\xE9j\xE0 \xE9" "crite");
    // Its transcript template does not: the transcript appraisal becomes the first column the
    // report-card template shows.
    essai::GardeCrochet gardeMaquettes(MaquettesReleveClasses);
    // Makes a template's ident differ from its number. The hook below compares with 7, so it is
    // the number that must reach it, not 1007.
    MaquettesReleveClasses.IdentDe = [](uint32_t n) { return n + 1000; };
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ClasseCourante().MaquetteReleve = 7;
    ASSERT_TRUE(StockageModifierRecord(UniteClasses().Table()));
    NotesDonnees.ReleveAfficheAppreciations = [](uint32_t maquette) { return maquette != 7; };
    // Column 3 is free for this pupil and period, so the moved appraisal meets no existing record.
    NotesDonnees.PremiereColonneAppreciation = [](uint32_t, uint32_t) { return 3; };
    TransfererAppreciationsReleveVersBulletin(nombre);
    EXPECT_EQ(nombre, 1u);
    // This time the record changes kind instead of being copied, so no transcript appraisal is
    // left behind.
    EXPECT_FALSE(AppreciationGeneraleTrouver(eleve, kGenreReleve, classe, 1));
    ASSERT_TRUE(AppreciationGeneraleTrouver(eleve, 3, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Relev\xE9");
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

TEST_F(Appreciations_, SuppressionEleveEtPeriode) {
    const uint32_t autre = Eleve_("MARTIN");
    ASSERT_TRUE(CreerRelationClasseEleve(classe, autre, kAprDebut, kAprDebut + 364));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 1, 1, "a"));
    ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, 2, 2, "b"));
    ASSERT_TRUE(CreerAppreciation(autre, classe, 0, 1, 1, "c"));
    // Runs just the appraisals' step of the deletion, for one pupil. His two records go whatever
    // their period; the classmate's one in period 1 stays.
    ExecuterEtapeSuppressionEleve(CascadeEleve::Appreciations, eleve);
    EXPECT_EQ(AppreciationsNombre(), 1u);
    EXPECT_TRUE(AppreciationGeneraleTrouver(autre, 1, classe, 1));
    EXPECT_TRUE(PeriodeUtiliseeParAppreciations(1));
    // Period 2 was used by the deleted pupil alone, so it is free again, while period 1 still
    // serves the other.
    EXPECT_FALSE(PeriodeUtiliseeParAppreciations(2));
    SupprimerAppreciationsPeriode(1);
    EXPECT_EQ(AppreciationsNombre(), 0u);
}

} // namespace
