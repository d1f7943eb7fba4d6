// The multi-year history: its 52-byte image, its merge of archived rows into group and detail
// records, its year labels and walks, the deletion of a class's history, and a file that cannot be
// read whole changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "OctetsHex.h"
#include "foundation/DateHeure.h"
#include "foundation/ValeursNotes.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EssaiHistorique.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"

using namespace tvl;

namespace {

// A mark keeps its whole part in the high byte and its hundredths in the low one: 0x0C00 is 12.00,
// and the 0x0B32 expected further down is 11.50, since 0x32 is 50.
constexpr TNote kHisDouze = 0x0C00, kHisQuatorze = 0x0E00, kHisTreize = 0x0D00, kHisDix = 0x0A00;

// Turns a record number into the ident that files carry, by reading the second 32-bit word of the
// record's buffer. It holds only for tables whose records keep their ident at byte 4, and it gives
// 0 when the callback does not run.
uint32_t HisIdent(TUniteTable& u, uint32_t n) {
    uint32_t ident = 0;
    SurEnregistrement(u, n, [&] { ident = reinterpret_cast<const uint32_t*>(u.Tampon())[1]; });
    return ident;
}

// Tells the two kinds of history record apart in a count: a group sums up a pupil's rows for a
// year, a detail holds one part of a group that mixes several.
struct HisGroupe {
    uint32_t Groupes = 0, Details = 0;
};

// The tests share one small base: two levels, two subjects under one meta subject, a teacher, a
// school, two classes and a pupil, with no history yet. A test builds rows with Ligne, changes the
// field it is about, merges them with HistoriqueAjouterLigne and reads the table back through
// Tous, Compter and Groupe.
class Historiques_ : public ::testing::Test {
protected:
    // The creation order matters: the subjects take the number of the meta subject, so it must
    // exist first. Each ASSERT stops the set-up at the first failure, before a wrong number is
    // used.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(NiveauxCreer("4EME", true));
        // The number has to be read straight after the creation, while the new record is the
        // current one; creating 3EME moves the current level on.
        quatrieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("3EME", true));
        troisieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(MetaMatieresCreer("FRA", "Fran\xE7" "ais", 1));
        meta = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerMatiere("FRANCAIS", "FRA", meta, 0, false));
        matiere = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("LETTRES", "LET", meta, 0, false));
        autreMatiere = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        professeur = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerEtablissement("0290001A", "CLG", "Coll\xE8ge", "Brest"));
        etablissement = NumeroCourant(UniteEtablissements());
        ASSERT_TRUE(CreerClasse("4A"));
        classe = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("4B"));
        autreClasse = NumeroCourant(UniteClasses());
        eleve = HisEleve("DURAND");
    }
    void TearDown() override { essai::RendreBase(); }

    // Creates a pupil with nothing but a name and returns the record number, not the ident. The
    // new pupil becomes the current one. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value.
    static uint32_t HisEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    // A row of the fixture's pupil in 4A at level 4EME. Its references are record numbers, while
    // the saved image holds idents. Left out, the class average is empty; two calls with the same
    // arguments give rows that merge into one group.
    LigneHistorique Ligne(uint32_t annee, TNote moyenne, TNote moyenneClasse = kNoteSansValeur) const {
        LigneHistorique l;
        l.Annee = annee;
        l.Eleve = eleve;
        l.Matiere = matiere;
        l.MetaMatiere = meta;
        l.Professeur = professeur;
        l.Etablissement = etablissement;
        l.Classe = classe;
        l.Niveau = quatrieme;
        l.MoyenneEleve = moyenne;
        l.MoyenneClasse = moyenneClasse;
        return l;
    }
    // Copies each record in table order, because HistoriqueCourant only speaks for the position
    // the walk has reached. Returning false lets the walk go on to the next record.
    static std::vector<EnregistrementHistorique> Tous() {
        std::vector<EnregistrementHistorique> r;
        ParcourirNumeros(UniteHistoriques().Table(), [&] {
            r.push_back(HistoriqueCourant());
            return false;
        });
        return r;
    }
    static HisGroupe Compter() {
        HisGroupe g;
        // The conditional yields the field itself, not a copy, so the increment lands in the
        // counter it chose.
        for (const EnregistrementHistorique& h : Tous()) ++(h.EstGroupe ? g.Groupes : g.Details);
        return g;
    }
    // Gives the first group in walk order, or null when there is none. The pointer leads into the
    // vector passed in, so the caller must keep that vector in a variable for as long as it uses
    // the result.
    static const EnregistrementHistorique* Groupe(const std::vector<EnregistrementHistorique>& t) {
        for (const EnregistrementHistorique& h : t)
            if (h.EstGroupe) return &h;
        return nullptr;
    }
    // All are record numbers set by SetUp; 0 stands for no record, which is also what a group
    // shows for a subject or class it mixes.
    uint32_t quatrieme = 0, troisieme = 0, meta = 0, matiere = 0, autreMatiere = 0, professeur = 0, etablissement = 0,
             classe = 0, autreClasse = 0, eleve = 0;
};

// Checks the saved bytes one by one, then loads an altered copy, so that neither direction can
// change the layout unnoticed.
TEST_F(Historiques_, ImageDe52OctetsEtIdentInconnu) {
    HistoriqueAjouterLigne(Ligne(2007, kHisDouze, kHisDix));
    ASSERT_EQ(HistoriquesCompter(), 1u);
    FluxBaseMemoire flux;
    HistoriquesSauver(flux, nullptr);
    // The numbers are little-endian. Ident and group are both 1, since a lone row makes a group
    // that points at itself. The seven references from byte 16 to byte 43 are idents, the count is
    // at 44, and the averages follow: bytes 00 0C read as 0x0C00, or 12.00, and 00 0A as 10.00.
    const std::vector<uint8_t> attendu = essai::Disque(52)
                                             .U32(0, 1)
                                             .U32(4, 1)
                                             .Octet(8, 1)
                                             .U32(12, 2007)
                                             .U32(16, HisIdent(UniteEleves(), eleve))
                                             .U32(20, HisIdent(UniteMatieres(), matiere))
                                             .U32(24, HisIdent(UniteMetaMatieres(), meta))
                                             .U32(28, HisIdent(UniteProfesseurs(), professeur))
                                             .U32(32, HisIdent(UniteEtablissements(), etablissement))
                                             .U32(36, HisIdent(UniteClasses(), classe))
                                             .U32(40, HisIdent(UniteNiveaux(), quatrieme))
                                             .U32(44, 1)
                                             .Octet(48, 0x00)
                                             .Octet(49, 0x0C)
                                             .Octet(50, 0x00)
                                             .Octet(51, 0x0A);
    EXPECT_EQ(flux.Octets(), attendu);

    // Read back: the reserved bytes are ignored and a pupil ident no pupil holds becomes 0.
    std::vector<uint8_t> lu = attendu;
    // Only the reserved bytes and the pupil's ident are altered, so any other difference after the
    // load would come from the reading itself.
    lu[9] = lu[10] = lu[11] = 0xAB;
    lu[16] = 0x39;
    lu[17] = 0x30; // 12345
    lu[18] = lu[19] = 0;
    // Defining the table again empties it; the single record counted below can then only come from
    // the stream.
    HistoriquesDefinirTable();
    FluxBaseMemoire entree(lu);
    HistoriquesCharger(entree, 1);
    ASSERT_EQ(HistoriquesCompter(), 1u);
    const EnregistrementHistorique h = Tous()[0];
    EXPECT_EQ(h.Ident, 1u);
    EXPECT_EQ(h.Groupe, 1u);
    EXPECT_EQ(h.Eleve, 0u) << "unknown ident";
    // The file held the class's ident and the record holds its number again: loading turns
    // references back the other way.
    EXPECT_EQ(h.Classe, classe);
    EXPECT_EQ(h.Niveau, quatrieme);
    EXPECT_EQ(h.MoyenneEleve, kHisDouze);
    EXPECT_EQ(h.MoyenneClasse, kHisDix);
    // Joined with a bitwise OR, the three bytes give 0 only if each is 0, so one 0xAB kept from
    // the file would show.
    EXPECT_EQ(h.Reserve[0] | h.Reserve[1] | h.Reserve[2], 0);
}

// A file merged into the base: the record's own ident, its group's and each reference pass through
// the correspondence once; what it does not know becomes none.
TEST_F(Historiques_, IdentsTraduitsUneFoisALaFusion) {
    // MARTIN is there only to be the wrong answer: a pupil's ident translated twice would lead to
    // him.
    const uint32_t identEleve = HisIdent(UniteEleves(), eleve), identAutre = HisIdent(UniteEleves(), HisEleve("MARTIN"));
    const uint32_t identClasse = HisIdent(UniteClasses(), classe);
    const std::string tagEleves = UniteEleves().Description().Tag, tagHistorique = UniteHistoriques().Description().Tag;
    HistoriquesDefinirTable();
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    // Makes the load behave as a merge, in which idents from the file go through the
    // correspondence instead of being looked up as they stand.
    FichierBaseDonnees.CorrespondanceIdentExiste = [] { return true; };
    // each map's target is also a source: a second translation would land elsewhere
    FichierBaseDonnees.TraduireIdentImporte = [&](const std::string& tag, uint32_t& ident) {
        // The comma operator replaces the ident and then returns true, meaning it was known.
        // Translated once, 500 gives DURAND; a second pass would turn DURAND's ident into
        // MARTIN's. In the same way 60 gives 61, and a second pass 62.
        if (tag == tagEleves && ident == 500) return ident = identEleve, true;
        if (tag == tagEleves && ident == identEleve) return ident = identAutre, true;
        if (tag == tagHistorique && ident == 60) return ident = 61, true;
        if (tag == tagHistorique && ident == 61) return ident = 62, true;
        // No entry for this table and ident. The class below carries an ident that does exist in
        // the base, yet it must end as none because it was not translated.
        return false;
    };
    // Ident and group are both 60, so the record is its own group in the file and must still be so
    // after translation, with 61 in both places.
    const std::vector<uint8_t> d = essai::Disque(52)
                                       .U32(0, 60)
                                       .U32(4, 60)
                                       .Octet(8, 1)
                                       .U32(12, 2007)
                                       .U32(16, 500)
                                       .U32(36, identClasse)
                                       .U32(44, 1)
                                       .Octet(49, 0x0C);
    FluxBaseMemoire flux(d);
    HistoriquesCharger(flux, 1);
    ASSERT_EQ(HistoriquesCompter(), 1u);
    const EnregistrementHistorique h = Tous()[0];
    EXPECT_EQ(h.Ident, 61u);
    // The group's ident goes through the same table of correspondences as the record's own; if
    // only one of them were translated, the group would no longer point at itself.
    EXPECT_EQ(h.Groupe, 61u);
    EXPECT_EQ(h.Eleve, eleve) << "translated once";
    EXPECT_EQ(h.Classe, 0u) << "an ident the correspondence does not know";
    EXPECT_EQ(h.MoyenneEleve, kHisDouze);
}

// A file cut inside its records refuses the load with a French message and keeps the table as it was.
TEST_F(Historiques_, FichierTronqueNeChangeRien) {
    HistoriqueAjouterLigne(Ligne(2007, kHisDouze));
    FluxBaseMemoire flux;
    HistoriquesSauver(flux, nullptr);
    std::vector<uint8_t> octets = flux.Octets();
    octets.insert(octets.end(), octets.begin(), octets.begin() + 30);
    FluxBaseMemoire entree(octets);
    try {
        // The second argument is the number of records to read. The line after it is reached only
        // when nothing was thrown, which is itself the failure.
        HistoriquesCharger(entree, 2);
        ADD_FAILURE() << "the load went through";
    } catch (const EChargementBase& e) {
        // The message is in a single-byte encoding, where \xE9 is one byte; writing the accent as
        // UTF-8 in this source would make the search fail.
        EXPECT_NE(std::string(e.what()).find("Table .HIS : fichier tronqu\xE9"), std::string::npos) << e.what();
    }
    // The record merged at the start is still the only one: a refused load neither empties the
    // table nor leaves part of the file in it.
    EXPECT_EQ(HistoriquesCompter(), 1u);
    EXPECT_EQ(UniteHistoriques().Description().TailleDisque, 52u);
}

// The merge of archived rows, case by case, from an empty table.
TEST_F(Historiques_, FusionDesLignes) {
    // One scenario: the rows in the order they are merged, the number of records of each kind left
    // afterwards, and what the first group must hold. A MatiereGroupe or ClasseGroupe of 0 means
    // that the group mixes several.
    struct Cas {
        const char* Nom;
        std::vector<LigneHistorique> Lignes;
        uint32_t Groupes, Details;
        uint32_t NombreGroupe;
        TNote MoyenneGroupe;
        uint32_t MatiereGroupe, ClasseGroupe;
    };
    // Each variant differs from the plain 2007 row in the subject or the class, besides its mark,
    // so a split into details can only come from that field.
    LigneHistorique autre = Ligne(2007, kHisQuatorze);
    autre.Matiere = autreMatiere;
    LigneHistorique autreClasseLigne = Ligne(2007, kHisQuatorze);
    autreClasseLigne.Classe = autreClasse;
    LigneHistorique vide = Ligne(2007, kNoteSansValeur);
    // The same row twice stays one group counting 2. A second subject adds two details, and the
    // group keeps 13.00, the mean of 12 and 14. Adding 12 again gives (2 x 13 + 12) / 3 = 12.67,
    // stored as 0x0C43 since 0x43 is 67. An empty average does not raise the count of an existing
    // group, but it still starts one with a count of 1. Another year makes another group.
    const Cas cas[] = {
        {"the same row twice", {Ligne(2007, kHisDouze), Ligne(2007, kHisDouze)}, 1, 0, 2, kHisDouze, matiere, classe},
        {"two subjects", {Ligne(2007, kHisDouze), autre}, 1, 2, 2, kHisTreize, 0, classe},
        {"two subjects then the first again", {Ligne(2007, kHisDouze), autre, Ligne(2007, kHisDouze)}, 1, 2, 3, 0x0C43, 0, classe},
        {"two classes", {Ligne(2007, kHisDouze), autreClasseLigne}, 1, 2, 2, kHisTreize, matiere, 0},
        {"an empty average starts a group", {vide}, 1, 0, 1, kNoteSansValeur, matiere, classe},
        {"an empty average into a group", {Ligne(2007, kHisDouze), vide}, 1, 0, 1, kHisDouze, matiere, classe},
        {"two years", {Ligne(2007, kHisDouze), Ligne(2008, kHisQuatorze)}, 2, 0, 1, kHisDouze, matiere, classe},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case starts from an empty table; otherwise its rows would merge into the groups of
        // the case before.
        HistoriquesDefinirTable();
        for (const LigneHistorique& l : c.Lignes) HistoriqueAjouterLigne(l);
        const HisGroupe g = Compter();
        EXPECT_EQ(g.Groupes, c.Groupes);
        EXPECT_EQ(g.Details, c.Details);
        const std::vector<EnregistrementHistorique> t = Tous();
        // With two years there are two groups and this is the one met first, that of 2007, which
        // is why the case expects an average of 12.00.
        const EnregistrementHistorique* groupe = Groupe(t);
        // It has to be an ASSERT: the next lines dereference the pointer, and a failure here
        // leaves the whole test.
        ASSERT_NE(groupe, nullptr);
        EXPECT_EQ(groupe->Groupe, groupe->Ident);
        EXPECT_EQ(groupe->Nombre, c.NombreGroupe);
        EXPECT_EQ(groupe->MoyenneEleve, c.MoyenneGroupe);
        EXPECT_EQ(groupe->Matiere, c.MatiereGroupe);
        EXPECT_EQ(groupe->Classe, c.ClasseGroupe);
        // Only a group may show 0 for a subject or class. A detail must name both, otherwise the
        // part it stands for could not be told.
        for (const EnregistrementHistorique& h : t) {
            if (h.EstGroupe) continue;
            EXPECT_EQ(h.Groupe, groupe->Ident) << "a detail points at its group";
            EXPECT_NE(h.Matiere, 0u);
            EXPECT_NE(h.Classe, 0u);
        }
        // Only the three-row case has two details and a group count of 3. There the first subject
        // was merged twice, so its detail counts 2 and the other one 1.
        if (c.Details == 2 && c.NombreGroupe == 3) {
            // the detail of the subject merged twice holds both
            uint32_t deux = 0;
            for (const EnregistrementHistorique& h : t)
                if (!h.EstGroupe && h.Matiere == matiere) deux = h.Nombre;
            EXPECT_EQ(deux, 2u);
        }
    }
}

// The weighted average of a stored value and a new one.
TEST_F(Historiques_, MoyennePondereeParLeNombre) {
    // The weight is the number of marks already in the stored value; the new mark counts once.
    // With weight 1, 12 and 14 give 13. When the stored value is empty or an absence, the new mark
    // is returned as it is, whatever the weight, so 14 stays 14 even with a weight of 5.
    const struct {
        TNote Stockee, Nouvelle;
        uint32_t Poids;
        TNote Attendue;
    } cas[] = {
        {kHisDouze, kHisQuatorze, 1, kHisTreize},
        {kHisDix, 0x1000, 3, 0x0B32},                   // (3 x 10 + 16) / 4 = 11.50
        {kNoteSansValeur, kHisQuatorze, 5, kHisQuatorze}, // an empty stored average counts for nothing
        {kNoteAbsent, kHisQuatorze, 2, kHisQuatorze},
    };
    for (const auto& c : cas) EXPECT_EQ(HistoriqueCumulerNotes(c.Stockee, c.Nouvelle, c.Poids), c.Attendue) << c.Stockee;
}

// Years are kept as the one they start in and shown as a pair: 2005 becomes "2005 - 2006". Without
// history the labels are empty strings.
TEST_F(Historiques_, AnneesEtLibelles) {
    EXPECT_EQ(LireAnneeHistoriqueEleve(eleve), "");
    EXPECT_EQ(HistoriquesLibellesAnnees(), "");
    // 2006 is added before 2005 on purpose, so that a list in order of year can be told from a
    // list in order of creation.
    HistoriqueAjouterLigne(Ligne(2006, kHisDouze));
    HistoriqueAjouterLigne(Ligne(2005, kHisDouze));
    // The pupil's single label is that of 2006 although the 2005 row was added last.
    EXPECT_EQ(LireAnneeHistoriqueEleve(eleve), "2006 - 2007");
    EXPECT_EQ(HistoriquesLibellesAnnees(), "2005 - 2006, 2006 - 2007");
    EXPECT_EQ(HistoriquesAnnees(), (std::vector<int32_t>{2005, 2006}));
    EXPECT_EQ(ClasseHistoriqueEleve(eleve), "4A");
    EXPECT_TRUE(HistoriqueExistePourClasseEtAnnee(2005, classe));
    // One refusal for a year the class lacks and one for a class without rows: both the year and
    // the class must match.
    EXPECT_FALSE(HistoriqueExistePourClasseEtAnnee(2007, classe));
    EXPECT_FALSE(HistoriqueExistePourClasseEtAnnee(2005, autreClasse));

    // The year of a date is its own, not a text's; the base's year against it.
    EXPECT_EQ(AnneeDeDate(double(EncoderDate(2007, 9, 3))), 2007);
    // 1 January 2008 gives 2008 although it falls in the school year begun in 2007: only the
    // calendar year counts here.
    EXPECT_EQ(AnneeDeDate(double(EncoderDate(2008, 1, 1))), 2008);
    // A number too large to be a date gives year 1 instead of an error.
    EXPECT_EQ(AnneeDeDate(1e12), 1);
    // The calendar is read whole, one field is changed and it is written back, so the other
    // settings stay as they were. The base's year then starts in 2008: 2007 is the previous year
    // and 2006 lies before it.
    CalendrierBase c = LireCalendrier();
    c.PremierJour = double(EncoderDate(2008, 9, 1));
    EcrireCalendrier(c);
    EXPECT_TRUE(EstAnneePrecedente(double(EncoderDate(2007, 9, 3))));
    EXPECT_FALSE(EstAnneePrecedente(double(EncoderDate(2006, 9, 3))));
    EXPECT_TRUE(EstAvantAnneePrecedente(double(EncoderDate(2006, 9, 3))));
    // A value that is no date is not taken for the previous year either.
    EXPECT_FALSE(EstAnneePrecedente(1e12));
}

// The class walk of every year stays in the class; the year walks; who still has history.
TEST_F(Historiques_, ParcoursEtReferences) {
    // Three groups come out of this: DURAND in 4A for 2005 and for 2006, and MARTIN in 4B for
    // 2006. The counts below follow from them.
    HistoriqueAjouterLigne(Ligne(2005, kHisDouze));
    HistoriqueAjouterLigne(Ligne(2006, kHisDouze));
    LigneHistorique b = Ligne(2006, kHisDix);
    b.Classe = autreClasse;
    b.Eleve = HisEleve("MARTIN");
    HistoriqueAjouterLigne(b);
    // The class walk works on the current class, so the class is selected first and the count is
    // taken inside the callback. A year of -1 means every year.
    const auto compterClasse = [](uint32_t k, int64_t annee) {
        uint32_t n = 0;
        SurEnregistrement(UniteClasses(), k, [&] {
            n = CompterParcours([&](RappelHistorique r, void* d) { return ClasseParcourirHistoriques(r, d, annee, true); });
        });
        return n;
    };
    EXPECT_EQ(compterClasse(classe, -1), 2u);
    EXPECT_EQ(compterClasse(classe, 2006), 1u);
    EXPECT_EQ(compterClasse(autreClasse, -1), 1u);
    EXPECT_EQ(CompterParcours([](RappelHistorique r, void* d) { return HistoriquesParcourirAnnee(r, d, 2006, false); }), 2u);
    // The same walk with -1 sees all three groups, where 2006 alone gives two.
    EXPECT_EQ(CompterParcours([](RappelHistorique r, void* d) { return HistoriquesParcourirAnnee(r, d, -1, false); }), 3u);
    SurEnregistrement(UniteClasses(), classe, [] { EXPECT_EQ(ClasseCompterAnneesHistoriques(), 2u); });
    EXPECT_TRUE(EleveAHistorique(eleve));
    EXPECT_TRUE(ClasseAHistorique(autreClasse));
    EXPECT_TRUE(ProfesseurAHistorique(professeur));
    EXPECT_TRUE(MatiereAHistorique(matiere));
    // The second subject and the second level exist in the base but are in no row, which shows
    // that the answer comes from the history and not from the record's existence.
    EXPECT_FALSE(MatiereAHistorique(autreMatiere));
    EXPECT_TRUE(EtablissementAHistorique(etablissement));
    EXPECT_TRUE(NiveauAHistorique(quatrieme));
    EXPECT_FALSE(NiveauAHistorique(troisieme));
    EXPECT_TRUE(MetaMatiereAHistorique(meta));
    // A teacher of a detail only is found through the group that mixes teachers.
    ASSERT_TRUE(CreerProfesseur("PETIT", "Luc"));
    const uint32_t petit = NumeroCourant(UniteProfesseurs());
    // Same pupil and same year as the first row, with another teacher: the 2005 group now mixes
    // teachers and names none of them, and only the detail still carries PETIT.
    LigneHistorique p = Ligne(2005, kHisQuatorze);
    p.Professeur = petit;
    HistoriqueAjouterLigne(p);
    EXPECT_TRUE(ProfesseurAHistorique(petit));
    uint32_t groupes = 0;
    SurEnregistrement(UniteProfesseurs(), petit, [&] {
        groupes = CompterParcours([](RappelHistorique r, void* d) { return ProfesseurParcourirHistoriques(r, d, -1, false); });
    });
    EXPECT_EQ(groupes, 1u) << "its detail, its group mixing teachers";
    // A homonym's history moves: the pupil's records go over to another pupil.
    const uint32_t autre = HisEleve("DURANT");
    // After the move the old pupil must have nothing left and the new one must have it all, hence
    // a check on each side.
    EleveRemplacerDansHistoriques(eleve, autre);
    EXPECT_FALSE(EleveAHistorique(eleve));
    EXPECT_TRUE(EleveAHistorique(autre));
    EXPECT_FALSE(HistoriqueModifierEleve(9999)) << "no such pupil";
    // A record of a pupil with no level, subject, teacher or class is still his.
    const uint32_t seul = HisEleve("SEUL");
    essai::LigneHistoriqueDe(2004, seul, 0, 0);
    EXPECT_TRUE(EleveAHistorique(seul));
}

// Each change is journalled in its own bracket, the base marked.
TEST_F(Historiques_, ChangementsJournalises) {
    // The journal watches the history table alone, and is in place before the first change so that
    // the creation is in it.
    essai::Journal journal;
    essai::Journal::Observee = &UniteHistoriques();
    HistoriqueAjouterLigne(Ligne(2007, kHisDouze));
    // A group holds its own ident in its group field, so the creation is followed by a second
    // change, in a bracket of its own.
    EXPECT_EQ(journal.Texte(), "V1 S0/0:n1 M D1 | V1 S1/0:n1 M D1 |") << "created, then its group ident set";
    // A depth of 0 means that each bracket opened was closed again.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// A 4EME class's history goes with its pupils' unattached 4EME appraisals and the historical
// pupil, teacher and class left without history; another class's history stays.
TEST_F(Historiques_, SuppressionDeLHistoriqueDUneClasse) {
    // Three groups to start with: two of DURAND in 4A, for 2005 and 2006, and one of MARTIN in 4B.
    // The deletions of 4A's history must leave the last one alone.
    HistoriqueAjouterLigne(Ligne(2005, kHisDouze));
    HistoriqueAjouterLigne(Ligne(2006, kHisDouze));
    const uint32_t garde = HisEleve("MARTIN");
    LigneHistorique b = Ligne(2006, kHisDix);
    b.Classe = autreClasse;
    b.Eleve = garde;
    HistoriqueAjouterLigne(b);
    // Two appraisals that differ in level and text: the one at 4EME, the level of the class's
    // rows, is to go and the one at 3EME to stay.
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, quatrieme, 0, "Bon travail"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, troisieme, 0, "Autre niveau"));
    // The historical mark is set on the current record, so each call needs the move just before
    // it. The pupil and the class are marked but the teacher is not, which decides who disappears
    // once no history is left.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierHistoriqueClasse(true));

    // Three groups less the one of 2005 leave two. The pupil's 4EME appraisal goes at once, even
    // though his 2006 row remains.
    HistoriqueSupprimerClasse(classe, 2005);
    EXPECT_EQ(HistoriquesCompter(), 2u) << "one year only";
    EXPECT_TRUE(EnregistrementExiste(UniteEleves(), eleve)) << "he still has 2006";
    EXPECT_EQ(AppreciationsAnnuellesCompterNiveau(quatrieme), 0u);
    EXPECT_EQ(AppreciationsAnnuellesCompterNiveau(troisieme), 1u);

    // With -1 the remaining 2006 row goes as well. That leaves the marked pupil and class without
    // history, and they are deleted with it; only MARTIN's group remains.
    HistoriqueSupprimerClasse(classe, -1);
    EXPECT_EQ(HistoriquesCompter(), 1u);
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), eleve)) << "historical, no history left";
    EXPECT_FALSE(EnregistrementExiste(UniteClasses(), classe));
    EXPECT_TRUE(EnregistrementExiste(UniteEleves(), garde));
    EXPECT_TRUE(EnregistrementExiste(UniteProfesseurs(), professeur)) << "not historical";
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    HistoriqueSupprimerClasse(classe, -1); // a class deleted before: nothing
    EXPECT_EQ(HistoriquesCompter(), 1u);
}

} // namespace
