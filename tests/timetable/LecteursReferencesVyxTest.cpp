// The timetable product's reference files read into the staging stores and the base: files made by
// the test itself (tests/tables/EssaiDBase.h), read row by row through each file's reader, and the
// staging rows and base records looked at afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EcnDonnee.h"
#include "tables/EssaiDBase.h"
#include "tables/EssaiTables.h"
#include "tables/LectureDBase.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlMEF.h"
#include "tables/temps/DureesPlaces.h"
#include "timetable/LecteursReferencesVyx.h"

using namespace tvl;
using essai::dbfChamp;

namespace {

class LecteursReferencesVyx_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(StockagesImportCreer());
    }
    void TearDown() override {
        StockagesImportLiberer();
        essai::RendreBase();
    }
    // Every live row of the file made from the fields and rows, through the reader.
    static void Lire(const std::vector<dbfChamp>& champs, const std::vector<std::vector<std::string>>& lignes, const TLecteurImport& lecteur) {
        FichierDBase f;
        ASSERT_TRUE(f.OuvrirOctets("VYX_ESSAI.DBF", essai::dbfOctets(champs, lignes))) << f.Erreur();
        f.Parcourir(lecteur);
    }
    template <typename Ligne>
    static std::vector<Ligne> Lignes(TTableStockage* store, uint32_t index = 1) {
        std::vector<Ligne> v;
        for (bool ok = StockageAllerAuPremier(store, index); ok; ok = StockageAllerAuSuivant(store, index))
            v.push_back(EnregistrementCourant<Ligne>(store));
        return v;
    }
    static uint32_t Lieux() { return UniteLieux().Compter(); }
};

// A teacher is taken only when the product holds him once; the first telephone goes to the mobile
// only for more than four characters beginning "06", and the second takes the field it left; the
// SMS consent needs a mobile; a town ident staged before gives its label; a second row of one ident
// keeps the first.
TEST_F(LecteursReferencesVyx_, Professeurs) {
    Lire({{"IDENT", 'N', 5}, {"LIBELLE", 'C', 30}}, {{"7", "BREST"}}, LecteurReferenceVyx("VYX_VILLE.DBF", {}));
    const std::vector<dbfChamp> champs = {{"IDENT", 'N', 5},      {"NOM", 'C', 30},        {"PRENOM", 'C', 16},   {"CIVILITE", 'N', 3},
                                          {"NBOCCUR", 'N', 3},    {"NUMEROTEL1", 'C', 20}, {"NUMEROTEL2", 'C', 20}, {"ACCEPTESMS", 'N', 1},
                                          {"IVILLE", 'N', 5},     {"VILLE", 'C', 30},      {"ADRESSE", 'C', 32},  {"ADRESSE1", 'C', 32}};
    Lire(champs,
         {{"1", "DOUBLE", "Deux", "1", "2", "0611223344"},
          {"2", "COURT", "Luc", "1", "1", "0612", "0698765432", "1"},
          {"3", "LONG", "Eva", "2", "1", "0611223344", "0298000000", "1", "7", "QUIMPER", "ancienne", "nouvelle"},
          {"4", "FIXE", "Jo", "1", "1", "0298000000", "", "1"},
          {"3", "AUTRE", "Eva", "2", "1"}},
         LireProfesseurVyx);
    const auto p = Lignes<LigneImportProfesseur>(ImportProfesseurs);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Nom.Texte(), "COURT");
    EXPECT_EQ(p[0].Telephone.Texte(), "0612");
    EXPECT_EQ(p[0].TelephonePortable.Texte(), "0698765432");
    EXPECT_EQ(p[0].AccepteSMS, 1);
    EXPECT_EQ(p[1].Nom.Texte(), "LONG");
    EXPECT_EQ(p[1].TelephonePortable.Texte(), "0611223344");
    EXPECT_EQ(p[1].Telephone.Texte(), "0298000000");
    EXPECT_EQ(p[1].Ville.Texte(), "BREST");
    EXPECT_EQ(p[1].IdentVille, 7);
    EXPECT_EQ(p[1].Adresse1.Texte(), "nouvelle");
    EXPECT_EQ(p[1].Civilite, 2);
    EXPECT_EQ(p[2].Telephone.Texte(), "0298000000");
    EXPECT_EQ(p[2].AccepteSMS, 0);
}

// A regime of an unknown label is created of kind 0 and used; an empty label creates nothing; the
// ident is NREG when the file has it.
TEST_F(LecteursReferencesVyx_, RegimesCreesOuNon) {
    const uint32_t avant = UniteRegimesEleve().Compter();
    Lire({{"NREG", 'N', 3}, {"IDENT", 'N', 3}, {"LIBL", 'C', 35}}, {{"4", "99", "PENSION COMPLETE"}, {"5", "98", ""}}, LireRegimeVyx);
    EXPECT_EQ(UniteRegimesEleve().Compter(), avant + 1);
    const auto r = Lignes<LigneImportRegime>(ImportRegimes);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Ident, 4);
    EXPECT_EQ(r[0].Regime, IdentRegimeEleveParLibelle("PENSION COMPLETE"));
    EXPECT_NE(r[0].Regime, 0u);
    ASSERT_TRUE(RegimesEleveTrouverParLibelle("PENSION COMPLETE"));
    EXPECT_EQ(RegimeEleveCourant().Genre, 0);
    EXPECT_EQ(r[1].Ident, 5);
    EXPECT_EQ(r[1].Regime, 0u);
}

// Calendars: "T" up to four periods, "S" up to three; the others are skipped.
TEST_F(LecteursReferencesVyx_, Calendriers) {
    Lire({{"NCAL", 'N', 3}, {"NOM", 'C', 1}, {"NP", 'N', 2}}, {{"1", "T", "5"}, {"2", "S", "3"}, {"3", "T", "4"}, {"4", "S", "4"}, {"5", "X", "1"}},
         LireCalendrierVyx);
    std::string s;
    for (const auto& c : Lignes<LigneImportCalendrier>(ImportCalendriers)) s += std::to_string(c.Ident) + c.GenrePeriode.Texte() + " ";
    EXPECT_EQ(s, "2S 3T ");
}

// Towns: always staged; with the version-14 flag also places of the base, with the department of
// their code: "974" (overseas) gives none, "029" gives "29", created when absent; a place of the
// label without department takes the one found; without the flag no place is made.
TEST_F(LecteursReferencesVyx_, VillesEnLieux) {
    const std::vector<dbfChamp> champs = {{"IDENT", 'N', 5}, {"LIBELLE", 'C', 30}, {"CODEDPT", 'C', 3}};
    const uint32_t lieux = Lieux();
    Lire(champs, {{"1", "SANS VERSION", "029"}}, LecteurReferenceVyx("VYX_VILLE.DBF", {false}));
    EXPECT_EQ(Lieux(), lieux);
    ASSERT_TRUE(CreerLieu(0, 0, "MORLAIX"));
    Lire(champs, {{"2", "SAINT-DENIS", "974"}, {"3", "MORLAIX", "029"}, {"4", "BREST", "029"}}, LecteurReferenceVyx("VYX_VILLE.DBF", {true}));
    EXPECT_EQ(Lieux(), lieux + 3);
    EXPECT_EQ(Lignes<LigneImportVille>(ImportVilles).size(), 4u);
    ASSERT_TRUE(DepartementsTrouverParCode("29"));
    const uint32_t finistere = StockageNumeroRecordCourant(UniteDepartements().Table());
    ASSERT_TRUE(ChercherLieuParLibelle("SAINT-DENIS"));
    EXPECT_EQ(LieuCourant().Departement, 0u);
    ASSERT_TRUE(ChercherLieuParLibelle("MORLAIX"));
    EXPECT_EQ(LieuCourant().Departement, finistere);
    ASSERT_TRUE(ChercherLieuParLibelle("BREST"));
    EXPECT_EQ(LieuCourant().Departement, finistere);
}

// The overseas codes strictly between "970" and "990" name no department and create none.
TEST_F(LecteursReferencesVyx_, CodesSansDepartement) {
    const uint32_t avant = UniteDepartements().Compter();
    for (const char* code : {"", "   ", "971", "989", "7"}) EXPECT_EQ(ChercherDepartementParCode(code), 0u) << code;
    EXPECT_EQ(UniteDepartements().Compter(), avant);
    EXPECT_NE(ChercherDepartementParCode(" 990 "), 0u);
    ASSERT_TRUE(DepartementsTrouverParCode("90"));
}

// The values outside the listed ones skip the row: MOTIF of a reason, GENRE1 and GENRE2 of a
// relation (a class under a class too).
TEST_F(LecteursReferencesVyx_, ValeursHorsListe) {
    Lire({{"IDENT", 'N', 3}, {"MOTIF", 'C', 15}, {"LIBELLE", 'C', 50}},
         {{"1", "Personnel", "Maladie"}, {"2", "Administratif", "Stage"}, {"3", "personnel", "Autre"}, {"4", "", "Vide"}}, LireMotifAbsenceVyx);
    std::string s;
    for (const auto& m : Lignes<LigneImportMotifAbsence>(ImportMotifsAbsence))
        s += std::to_string(m.Ident) + ":" + std::to_string(m.Genre) + ":" + std::to_string(m.Couleur) + " ";
    EXPECT_EQ(s, "1:1:65535 2:0:65535 ");

    Lire({{"IDENT", 'N', 3}, {"GENRE1", 'C', 15}, {"RESSOURCE1", 'N', 3}, {"GENRE2", 'C', 15}, {"RESSOURCE2", 'N', 3}, {"PARTITION", 'N', 3}},
         {{"1", "Groupe", "10", "Classe", "20", "0"},
          {"2", "Classe", "11", "PartieDivision", "21", "5"},
          {"3", "Classe", "12", "Classe", "22", "0"},
          {"4", "Salle", "13", "Classe", "23", "0"},
          {"5", "Groupe", "14", "Salle", "24", "0"}},
         LireRelationRessourceVyx);
    s.clear();
    for (const auto& r : Lignes<LigneImportRelationRessources>(ImportRelationsRessources))
        s += std::to_string(r.Ident) + ":" + std::to_string(r.GenreRessource1) + "-" + std::to_string(r.GenreRessource2) + " ";
    EXPECT_EQ(s, "1:1-2 2:2-3 ");
}

// Teacher absences: minutes made places of the base's grid, the teacher and reason of the staged
// rows, a subject without label giving no subject, the substitute's codes -1 and -2 kept as they are.
TEST_F(LecteursReferencesVyx_, AbsencesProfesseurs) {
    essai::GardeCrochet<PasGrilleHoraire> grille{GrilleHoraireBase};
    GrilleHoraireBase.PlacesParHeure = 2;
    LigneImportProfesseur prof{};
    prof.Ident = 8, prof.Professeur = 80;
    ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, prof));
    LigneImportMotifAbsence motif{};
    motif.Ident = 3, motif.Motif = 30;
    ASSERT_TRUE(AjouterLigneImport(ImportMotifsAbsence, motif));
    LigneImportMatiere sansLibelle{};
    sansLibelle.Ident = 5, sansLibelle.Matiere = 50;
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, sansLibelle));
    LigneImportMatiere avecLibelle{};
    avecLibelle.Ident = 6, avecLibelle.Matiere = 60;
    avecLibelle.Libelle.Affecter("MATHS");
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, avecLibelle));

    Lire({{"IDENT", 'N', 3}, {"GENRE", 'C', 12}, {"RESSOURCE", 'N', 3}, {"MOTIF", 'N', 3}, {"DEBUT", 'N', 6}, {"FIN", 'N', 6}, {"MATIERE", 'N', 3},
          {"REMPLACANT", 'N', 3}},
         {{"1", "Professeur", "8", "3", "480", "615", "6", "8"}, {"2", "Salle", "8", "4", "60", "90", "5", "-2"}, {"3", "Professeur", "9", "3", "0", "0", "0", "-1"}},
         LecteurReferenceVyx("VYX_ABSENCE.DBF", {}));
    const auto a = Lignes<LigneImportAbsenceProfesseur>(ImportAbsencesProfesseurs);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].IdentProfesseur, 8);
    EXPECT_EQ(a[0].Professeur, 80u);
    EXPECT_EQ(a[0].Motif, 30u);
    EXPECT_EQ(a[0].PremierePlace, 16);
    EXPECT_EQ(a[0].DernierePlace, 20);
    EXPECT_EQ(a[0].IdentMatiere, 6);
    EXPECT_EQ(a[0].Matiere, 60u);
    EXPECT_EQ(a[0].IdentRemplacant, 8);
    EXPECT_EQ(a[0].Remplacant, 80);
    EXPECT_EQ(a[1].IdentProfesseur, 0);
    EXPECT_EQ(a[1].Motif, 0u);
    EXPECT_EQ(a[1].IdentMatiere, 0);
    EXPECT_EQ(a[1].Matiere, 0u);
    EXPECT_EQ(a[1].IdentRemplacant, -2);
    EXPECT_EQ(a[1].Remplacant, -2);
    EXPECT_EQ(a[2].Professeur, 0u);
    EXPECT_EQ(a[2].Remplacant, -1);
}

// Countries written into the base: created, or found by name, then by nationality; staged only
// with an ident. MEF codes: a row without code or label is skipped; a second of the same codes and
// label is the first.
TEST_F(LecteursReferencesVyx_, PaysEtMefs) {
    const uint32_t pays = UnitePays().Compter();
    Lire({{"IDENT", 'N', 3}, {"CODE", 'C', 3}, {"NOM", 'C', 30}, {"NAT", 'C', 30}},
         {{"1", "ZZA", "ZEMBLANIE", "ZEMBLANIENNE"}, {"2", "ZZA", "ZEMBLANIE", "ZEMBLANIENNE"}, {"0", "ZZB", "BORDURIE", "BORDURE"}},
         LirePaysVyx);
    EXPECT_EQ(UnitePays().Compter(), pays + 2);
    const auto p = Lignes<LigneImportPays>(ImportPays);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Pays, p[1].Pays);
    ASSERT_TRUE(PaysTrouverParNom("ZEMBLANIE"));
    EXPECT_EQ(p[0].Pays, PaysCourant().Ident);

    const uint32_t mefs = UniteMefs().Compter();
    Lire({{"IDENT", 'N', 3}, {"CODE", 'C', 6}, {"CODE2", 'C', 6}, {"LIBELLEL", 'C', 40}, {"LIBELLEC", 'C', 20}},
         {{"1", "100", "10", "", "3EME"}, {"2", "100", "10", "", "3EME"}, {"3", "", "11", "SANS CODE"}, {"4", "101", "", ""}}, LireMefVyx);
    EXPECT_EQ(UniteMefs().Compter(), mefs + 1);
    const auto m = Lignes<LigneImportMef>(ImportMefs);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Mef, m[1].Mef);
    ASSERT_TRUE(MefsChercherParCodes("100", "10"));
    EXPECT_EQ(m[0].Mef, StockageNumeroRecordCourant(UniteMefs().Table()));
    EXPECT_EQ(MefCourant().Libelle.Texte(), "3EME");
}

// A numeric field the file cannot convert ends the reading with the reader's conversion error.
TEST_F(LecteursReferencesVyx_, ConversionImpossible) {
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("VYX_GROUPE.DBF", essai::dbfOctets({{"IDENT", 'N', 5}, {"NOM", 'C', 16}}, {{"1", "G1"}, {"1x", "G2"}, {"3", "G3"}})));
    EXPECT_THROW(f.Parcourir(LireGroupeVyx), ErreurDBase);
    EXPECT_EQ(StockageNombreRecords(ImportGroupes), 1u);
}

} // namespace

namespace {

// Places: the department of NDEP and the country named, both looked up; a second reading of the
// file (a file listed in two sections) makes no second place.
TEST_F(LecteursReferencesVyx_, LieuxLusDeuxFois) {
    ASSERT_TRUE(CreerPays("ZZA", "ZEMBLANIE", "ZEMBLANIENNE"));
    const uint32_t pays = StockageNumeroRecordCourant(UnitePays().Table());
    ASSERT_NE(ChercherDepartementParCode("029"), 0u);
    const uint32_t lieux = Lieux();
    for (int fois = 0; fois < 2; ++fois)
        Lire({{"NDEP", 'N', 3}, {"PAYS", 'C', 30}, {"LIBELLE", 'C', 30}}, {{"29", "ZEMBLANIE", "QUIMPER"}}, LireLieuVyx);
    EXPECT_EQ(Lieux(), lieux + 1);
    ASSERT_TRUE(ChercherLieuParLibelle("QUIMPER"));
    EXPECT_EQ(LieuCourant().Pays, pays);
    ASSERT_TRUE(DepartementsTrouverParCode("29"));
    EXPECT_EQ(LieuCourant().Departement, StockageNumeroRecordCourant(UniteDepartements().Table()));
}

} // namespace

namespace {

// A class of the file is the base's class of that name (case ignored), not a former year's, and
// not the nearest name.
TEST_F(LecteursReferencesVyx_, ClassesParNom) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t troisA = ClasseCourante().Ident;
    ASSERT_TRUE(CreerClasse("4B"));
    ASSERT_TRUE(ClasseRendreHistorique());
    Lire({{"NOM", 'C', 30}, {"IDENT", 'N', 5}, {"NIVEAUCP", 'N', 5}, {"PPRINCIP1", 'N', 5}, {"PPRINCIP2", 'N', 5}},
         {{"3a", "1", "0", "0", "0"}, {"4B", "2", "0", "0", "0"}, {"3", "3", "0", "0", "0"}}, LireClasseVyx);
    std::string s;
    for (const auto& c : Lignes<LigneImportClasse>(ImportClasses)) s += std::to_string(c.Ident) + ":" + (c.Classe == troisA ? "3A" : std::to_string(c.Classe)) + " ";
    EXPECT_EQ(s, "1:3A 2:0 3:0 ");
}

} // namespace

namespace {

// The establishment file's fields go to administration's writer, cut to their widths.
TEST_F(LecteursReferencesVyx_, Etablissement) {
    essai::GardeCrochet<AdministrationPourDonnees> garde{AdministrationDonnees};
    std::vector<IdentiteEtablissementImport> recus;
    AdministrationDonnees.EcrireIdentiteEtablissement = [&](const IdentiteEtablissementImport& e) { recus.push_back(e); };
    Lire({{"NOM", 'C', 60}, {"ADR", 'C', 80}, {"NUM", 'C', 10}, {"CP", 'C', 10}, {"VILLE", 'C', 30}, {"ACA", 'C', 30}, {"DEP", 'C', 40},
          {"SEC", 'C', 20}, {"SCO", 'C', 20}, {"FAX", 'C', 20}},
         {{"COLLEGE DES ESSAIS", "1 rue de l'Ecole", "0290001AXY", "29200", "BREST", "RENNES", "FINISTERE", "", "0298000002", "0298000001"}},
         LecteurReferenceVyx("VYX_ETAB.DBF", {}));
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Nom, "COLLEGE DES ESSAIS");
    EXPECT_EQ(recus[0].Adresse, "1 rue de l'Ecole");
    EXPECT_EQ(recus[0].Numero, "0290001A");
    EXPECT_EQ(recus[0].Ville, "BREST");
    EXPECT_EQ(recus[0].Academie, "RENNES");
    EXPECT_EQ(recus[0].Fax, "0298000001");
    EXPECT_EQ(recus[0].Departement, "FINISTERE");
    EXPECT_EQ(recus[0].TelSecretariat, "");
    EXPECT_EQ(recus[0].TelScolarite, "0298000002");
}

} // namespace
