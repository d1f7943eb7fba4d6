// The courses of the timetable and what hangs on them: the course record's disk layouts by base
// version, its teachers becoming links from older per-table files, the orders, the roll-call weeks,
// the duplicate repair, the course-teacher links, cancellations and substitute links, and the
// deletion of a course with everything that hangs on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/OctetsHex.h"
#include "foundation/Erreurs.h"
#include "foundation/Serialisation.h"
#include "platform/rtl/Stream.h"
#include "recordstore/FormatsSerialisation.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "recordstore/TachesPlanifiees.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiCours.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/VieScolairePourDonnees.h"
#include "objectdb/Traduction.h"
#include "tables/emploidutemps/EtatsCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

using namespace tvl;

namespace {

using essai::Semaines;

uint32_t IdentDe(TUniteTable& u, uint32_t numero) {
    TPositionSauvee p(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
}

// The texts of an order's error, root first; empty on success. The order is owned.
std::string ErreurDe(TOrdreReseau* ordre) {
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
    if (!e) return std::string();
    // the default behaviour's own root first
    const std::string texte = TexteErreur(*e), racine = "TOrdreReseau.TraiterParDefaut\n";
    return texte.rfind(racine, 0) == 0 ? texte.substr(racine.size()) : texte;
}

// The verifier's record check over every record of the table: the text of what it reported.
std::string TexteVerification(TVerificateurNetQa& v, TUniteTable& u) {
    std::vector<uint32_t> numeros;
    ParcourirNumeros(u.Table(), [&] {
        numeros.push_back(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
    TErreur* e = nullptr;
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(u.Table(), n)) v.VerifierArticle(e);
    std::unique_ptr<TErreur> garde(e);
    return e ? TexteErreur(*e) : std::string();
}

// An order written as a request and read back, as the side that carries it out gets it.
TOrdreReseau* OrdreRelu(TObjet* ordre, ClasseRef mode) {
    rtl::MemoryStream ecrit;
    TBinaryFormatter(&ecrit).EcrireObjet(ordre, mode);
    rtl::MemoryStream lu(ecrit.Bytes());
    TObjet* o = TBinaryFormatter(&lu).LireObjet(nullptr);
    EXPECT_EQ(lu.Position(), lu.Size()) << "the whole stream is read";
    auto* relu = dynamic_cast<TOrdreReseau*>(o);
    if (!relu) delete o;
    return relu;
}

// The base's A weeks are weeks 1 to 26 for the life of the object.
class SemainesAJusquA26 {
public:
    SemainesAJusquA26() {
        FichierBaseTables.GrilleHeures = [grille = FichierBaseTables.GrilleHeures()]() mutable {
            for (size_t w = 0; w < grille.SemainesA.size(); ++w) grille.SemainesA[w] = w < 26 ? 1 : 0;
            return grille;
        };
    }

private:
    essai::GardeCrochet<decltype(FichierBaseTables.GrilleHeures)> garde_{FichierBaseTables.GrilleHeures};
};

class Cours_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        VersionFichierLu = {9, 0, 1, 6};
        ASSERT_TRUE(CreerClasse("6A"));
        classe = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("5B"));
        autreClasse = NumeroCourant(UniteClasses());
        ASSERT_TRUE(GroupesCreer("LATIN"));
        groupe = NumeroCourant(UniteGroupes());
        ASSERT_TRUE(CreerMatiere("MATHS", "", 0, 0, false));
        maths = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("FRANCAIS", "", 0, 0, false));
        francais = NumeroCourant(UniteMatieres());
        // Created first but linked last below: the first teacher is the lowest number all the same.
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        dupont = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("LEROY", "Paul"));
        leroy = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Luc"));
        martin = NumeroCourant(UniteProfesseurs());
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        ConversionEnCours = false;
        ModeTransfert = false;
        // The older layouts' case declares the table to the file layer: the next test finds none.
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    uint32_t UnCours(uint32_t matiere, uint32_t place, uint32_t duree = 2, TypeDomaineHebdomadaire semaines = Semaines({1, 2, 3, 4}),
                     uint32_t c = 0, uint32_t g = 0, const std::string& salle = "") {
        Cours r{};
        r.Matiere = matiere;
        r.Classe = c || g ? c : classe;
        r.Groupe = g;
        r.Place = place;
        r.Duree = duree;
        r.Quinzaine = 2;
        r.Semaines = semaines;
        r.Salle.Affecter(salle);
        EXPECT_TRUE(CoursCreer(r));
        return CoursNumeroCourant();
    }
    bool Lier(uint32_t cours, const std::vector<uint32_t>& professeurs) {
        StockageAllerAuRecord(UniteCours().Table(), cours);
        return AjouterProfesseursAuCours(professeurs);
    }
    uint32_t UneAbsence(uint32_t professeur) {
        AbsenceProfesseur a{};
        a.Professeur = professeur;
        a.PremierePlace = 10;
        a.DernierePlace = 20;
        EXPECT_TRUE(CreerAbsenceProfesseur(a));
        return NumeroCourant(UniteAbsencesProfesseurs());
    }
    uint32_t classe = 0, autreClasse = 0, groupe = 0, maths = 0, francais = 0, dupont = 0, leroy = 0, martin = 0;
};

// The 76 bytes of the current layout, written as read; a subject found nowhere reads as none; a
// record cut short refuses the load with nothing added.
TEST_F(Cours_, DispositionCouranteEcriteEtRelue) {
    const std::vector<uint8_t> octets = essai::Disque(76)
                                            .U32(0, 41).U32(4, 0xFFFFFFF0u).U32(8, IdentDe(UniteMatieres(), maths))
                                            .U32(12, 0).U32(16, IdentDe(UniteGroupes(), groupe)).U32(20, 13).U32(24, 3)
                                            .Octet(28, 1).Octets(29, {0x1E, 0, 0, 0, 0, 0, 0x10}).Chaine(36, "B12")
                                            .Octets(67, {0x04, 0, 0, 0, 0, 0, 0}).Octet(74, 2);
    FluxBaseMemoire flux(octets);
    CoursCharger(flux, 1);
    ASSERT_TRUE(CoursTrouverParIdent(41));
    const Cours lu = CoursCourant();
    EXPECT_EQ(lu.IdentProduit, -16);
    EXPECT_EQ(lu.Matiere, maths);
    EXPECT_EQ(lu.Classe, 0u);
    EXPECT_EQ(lu.Groupe, groupe);
    EXPECT_EQ(lu.Place, 13u);
    EXPECT_EQ(lu.Duree, 3u);
    EXPECT_EQ(lu.Quinzaine, 1);
    EXPECT_TRUE(lu.Semaines == Semaines({1, 2, 3, 4, 52}));
    EXPECT_EQ(lu.Salle.Texte(), "B12");
    EXPECT_TRUE(lu.SemainesAppel == Semaines({2}));
    EXPECT_EQ(lu.Statut, kCoursRemplacement);
    FluxBaseMemoire ecrit;
    CoursEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);

    const std::vector<uint8_t> perdu = essai::Disque(76).U32(0, 42).U32(8, 999).U32(12, IdentDe(UniteClasses(), classe));
    FluxBaseMemoire f(perdu);
    CoursCharger(f, 1);
    ASSERT_TRUE(CoursTrouverParIdent(42));
    EXPECT_EQ(CoursCourant().Matiere, 0u) << "a subject found nowhere";
    EXPECT_EQ(CoursCourant().Classe, classe);

    std::vector<uint8_t> court(octets.begin(), octets.begin() + 75);
    FluxBaseMemoire tronque(court);
    EXPECT_THROW(CoursCharger(tronque, 1), EChargementBase);
    EXPECT_EQ(CompterCours(), 2u);
}

// A creation keeps the slot key given and takes the ident one above the counter, whatever ident the
// record carries; a change keeps the course's own ident and slot key.
TEST_F(Cours_, IdentEtCleALaCreationEtAuChangement) {
    Cours r{};
    r.CleFichier = 77;
    r.Ident = 500;
    r.Classe = classe;
    r.Duree = 1;
    const uint32_t compteur = UniteCours().Compteur();
    ASSERT_TRUE(CoursCreer(r));
    const uint32_t cours = CoursNumeroCourant();
    Cours change = *LireEnregistrement<Cours>(cours);
    EXPECT_EQ(change.Ident, compteur + 1);
    EXPECT_EQ(change.CleFichier, 77);
    change.CleFichier = 5;
    change.Ident = 600;
    change.Place = 9;
    ASSERT_TRUE(CoursModifier(change));
    const Cours lu = *LireEnregistrement<Cours>(cours);
    EXPECT_EQ(lu.Ident, compteur + 1);
    EXPECT_EQ(lu.CleFichier, 77);
    EXPECT_EQ(lu.Place, 9u);
}

// Every older layout, read by the version of the base: fields the layout lacks are empty, its
// teachers are dropped by the single file, and a layout-0 course takes its weeks from the fortnight
// and the base's A weeks (here weeks 1 to 26).
TEST_F(Cours_, AnciennesDispositionsParVersion) {
    const SemainesAJusquA26 quinzaine;
    const uint32_t m = IdentDe(UniteMatieres(), maths), c = IdentDe(UniteClasses(), classe), p = IdentDe(UniteProfesseurs(), leroy);
    std::vector<int32_t> toutes, b;
    for (int32_t w = 1; w <= 52; ++w) toutes.push_back(w);
    for (int32_t w = 27; w <= 52; ++w) b.push_back(w);
    const auto domaine = [](const std::vector<int32_t>& v) {
        TypeDomaineHebdomadaire s{};
        for (int32_t w : v) s.Ajouter(w);
        return s;
    };
    struct Cas {
        const char* Nom;
        VersionFichier Version;
        std::vector<uint8_t> Octets;
        int32_t Produit;
        TypeDomaineHebdomadaire Semaines, Appel;
        const char* Salle;
        uint8_t Statut;
    };
    const Cas cas[] = {
        {"layout 0, weeks B", {4, 9, 0, 0}, essai::Disque(32).U32(0, 1).U32(4, m).U32(8, p).U32(12, c).U32(20, 5).U32(24, 2).Octet(28, 1),
         0, domaine(b), {}, "", 0},
        {"layout 0, every week", {4, 9, 0, 0}, essai::Disque(32).U32(0, 2).U32(4, m).U32(12, c).U32(20, 5).U32(24, 2).Octet(28, 2), 0,
         domaine(toutes), {}, "", 0},
        {"layout 1", {5, 5, 0, 0},
         essai::Disque(68).U32(0, 3).U32(4, m).U32(8, p).U32(12, c).U32(20, 5).U32(24, 2).Octet(28, 2).Octets(29, {0x06}).Chaine(36, "S1"),
         0, Semaines({1, 2}), {}, "S1", 0},
        {"layout 2", {7, 0, 0, 0},
         essai::Disque(76).U32(0, 4).U32(4, m).U32(12, c).U32(20, 5).Octets(29, {0x06}).Chaine(36, "S2").Octets(67, {0x02}).Octet(74, 3),
         0, Semaines({1, 2}), Semaines({1}), "S2", 0},
        {"layout 3", {8, 0, 0, 5},
         essai::Disque(84).U32(0, 5).U32(4, 77).U32(8, m).U32(12, p).U32(20, c).U32(28, 5).Octets(37, {0x06}).Chaine(44, "S3")
             .Octets(75, {0x04}).Octet(82, 2),
         77, Semaines({1, 2}), Semaines({2}), "S3", 0},
        {"layout 4", {8, 0, 1, 5},
         essai::Disque(84).U32(0, 6).U32(4, 78).U32(8, m).U32(16, p).U32(20, c).U32(28, 5).Octets(37, {0x06}).Chaine(44, "S4").Octet(82, 2),
         78, Semaines({1, 2}), {}, "S4", 2},
    };
    for (const Cas& k : cas) {
        VersionFichierLu = k.Version;
        FluxBaseMemoire flux(k.Octets);
        CoursCharger(flux, 1);
        const uint32_t ident = LireU32(k.Octets.data());
        ASSERT_TRUE(CoursTrouverParIdent(ident)) << k.Nom;
        const Cours r = CoursCourant();
        EXPECT_EQ(r.IdentProduit, k.Produit) << k.Nom;
        EXPECT_EQ(r.Matiere, maths) << k.Nom;
        EXPECT_EQ(r.Classe, classe) << k.Nom;
        EXPECT_EQ(r.Place, 5u) << k.Nom;
        EXPECT_TRUE(r.Semaines == k.Semaines) << k.Nom << " " << TMethodesDomaine::EnTexte(r.Semaines);
        EXPECT_TRUE(r.SemainesAppel == k.Appel) << k.Nom;
        EXPECT_EQ(r.Salle.Texte(), k.Salle) << k.Nom;
        EXPECT_EQ(r.Statut, k.Statut) << k.Nom;
    }
    EXPECT_EQ(RelationsCoursProfesseurNombre(), 0u) << "the single file drops the teachers";
    // Written back, every course takes the current layout.
    FluxBaseMemoire ecrit;
    CoursEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets().size(), 6u * 76);
}

// Each older layout, every field at its own offset and the bytes it reserves filled, read by the
// version of the base and written back byte for byte in the current layout.
TEST_F(Cours_, AnciennesDispositionsOctetPourOctet) {
    const SemainesAJusquA26 quinzaine;
    const uint32_t m = IdentDe(UniteMatieres(), maths), c = IdentDe(UniteClasses(), classe), g = IdentDe(UniteGroupes(), groupe);
    const uint32_t p = IdentDe(UniteProfesseurs(), leroy);
    const std::vector<uint8_t> semaines{0x06, 0, 0, 0, 0, 0, 0x10}, appel{0x04, 0, 0, 0, 0, 0, 0};
    // The fields every layout holds, at the current layout's offsets.
    const auto courant = [&](uint32_t ident, uint8_t quinzaine) {
        return essai::Disque(76).U32(0, ident).U32(8, m).U32(12, c).U32(16, g).U32(20, 13).U32(24, 3).Octet(28, quinzaine);
    };
    struct Cas {
        const char* Nom;
        VersionFichier Version;
        std::vector<uint8_t> Lu, Ecrit;
    };
    const Cas cas[] = {
        {"layout 0", {4, 9, 0, 0},
         essai::Disque(32).U32(0, 21).U32(4, m).U32(8, p).U32(12, c).U32(16, g).U32(20, 13).U32(24, 3).Octet(28, 1)
             .Octets(29, {0xFF, 0xFF, 0xFF}),
         courant(21, 1).Octets(29, {0, 0, 0, 0xF8, 0xFF, 0xFF, 0x1F})},
        {"layout 1", {5, 5, 0, 0},
         essai::Disque(68).U32(0, 22).U32(4, m).U32(8, p).U32(12, c).U32(16, g).U32(20, 13).U32(24, 3).Octet(28, 2)
             .Octets(29, semaines).Chaine(36, "S1").Octet(67, 0xFF),
         courant(22, 2).Octets(29, semaines).Chaine(36, "S1")},
        {"layout 2", {7, 0, 0, 0},
         essai::Disque(76).U32(0, 23).U32(4, m).U32(8, p).U32(12, c).U32(16, g).U32(20, 13).U32(24, 3).Octet(28, 2)
             .Octets(29, semaines).Chaine(36, "S2").Octets(67, appel).Octets(74, {3, 0xFF}),
         courant(23, 2).Octets(29, semaines).Chaine(36, "S2").Octets(67, appel)},
        {"layout 3", {8, 0, 0, 5},
         essai::Disque(84).U32(0, 24).U32(4, 77).U32(8, m).U32(12, p).U32(16, p).U32(20, c).U32(24, g).U32(28, 13).U32(32, 3)
             .Octet(36, 0).Octets(37, semaines).Chaine(44, "S3").Octets(75, appel).Octets(82, {2, 0xFF}),
         courant(24, 0).U32(4, 77).Octets(29, semaines).Chaine(36, "S3").Octets(67, appel)},
        {"layout 4", {8, 0, 1, 5},
         essai::Disque(84).U32(0, 25).U32(4, 78).U32(8, m).U32(12, p).U32(16, p).U32(20, c).U32(24, g).U32(28, 13).U32(32, 3)
             .Octet(36, 1).Octets(37, semaines).Chaine(44, "S4").Octets(75, appel).Octets(82, {2, 0xFF}),
         courant(25, 1).U32(4, 78).Octets(29, semaines).Chaine(36, "S4").Octets(67, appel).Octet(74, 2)},
    };
    for (const Cas& k : cas) {
        VersionFichierLu = k.Version;
        FluxBaseMemoire flux(k.Lu);
        CoursCharger(flux, 1);
        VersionFichierLu = {9, 0, 1, 6};
        const std::vector<uint32_t> ident{LireU32(k.Lu.data())};
        FluxBaseMemoire ecrit;
        CoursEnregistrer(ecrit, &ident);
        EXPECT_EQ(ecrit.Octets(), k.Ecrit) << k.Nom;
    }
}

// A per-table file of an older base: the teacher idents of each record become links once the course
// is in the table; a teacher found nowhere links nothing.
TEST_F(Cours_, ProfesseursDesAnciensFichiersParTable) {
    struct Cas {
        VersionFichier Version;
        std::vector<uint8_t> Octets;
        std::vector<uint32_t> Professeurs;
    };
    const uint32_t m = IdentDe(UniteMatieres(), maths), c = IdentDe(UniteClasses(), classe);
    const uint32_t pl = IdentDe(UniteProfesseurs(), leroy), pd = IdentDe(UniteProfesseurs(), dupont);
    const Cas cas[] = {
        {{5, 5, 0, 0}, essai::Disque(68).U32(0, 11).U32(4, m).U32(8, pl).U32(12, c), {leroy}},
        {{8, 0, 0, 5}, essai::Disque(84).U32(0, 12).U32(8, m).U32(12, pl).U32(16, pd).U32(20, c), {dupont, leroy}},
        {{8, 0, 1, 5}, essai::Disque(84).U32(0, 13).U32(8, m).U32(12, 999).U32(20, c), {}},
    };
    ConversionEnCours = true;
    for (const Cas& k : cas) {
        VersionFichierLu = k.Version;
        ReseauLibererRegistre();
        UniteCours().DeclarerTable();
        Cours r{};
        ASSERT_TRUE(UniteCours().ConvertirDepuisDisque(k.Octets.data(), &r, 5, 0));
        CoursCourant() = r;
        StockageAjouterRecord(UniteCours().Table());
        const uint32_t cours = CoursNumeroCourant();
        UniteCours().ApresRecordCharge(k.Octets.data(), 0);
        EXPECT_EQ(ListerProfesseursDuCours(cours), k.Professeurs) << LireU32(k.Octets.data());
        EXPECT_EQ(CoursNumeroCourant(), cours);
    }
}

// The links of a course: one per pair, sorted by teacher whatever the order linked, the first teacher
// the lowest number; a pair linked twice reports that teacher and gives the ident back; an order for
// a course gone creates nothing.
TEST_F(Cours_, LiensProfesseurs) {
    const uint32_t cours = UnCours(maths, 0);
    ASSERT_TRUE(Lier(cours, {martin, leroy}));
    ASSERT_TRUE(Lier(cours, {dupont}));
    EXPECT_EQ(ListerProfesseursDuCours(cours), (std::vector<uint32_t>{dupont, leroy, martin}));
    EXPECT_EQ(LirePremierProfesseurCours(cours), dupont);
    EXPECT_EQ(ListerCoursDuProfesseur(leroy), std::vector<uint32_t>{cours});
    EXPECT_TRUE(ProfesseurARelationsCours(leroy));

    const uint32_t compteur = UniteRelationsCoursProfesseur().Compteur();
    auto* idents = new TTableauIndices(16);
    idents->AjouterEnFin(IdentDe(UniteProfesseurs(), leroy));
    EXPECT_EQ(ErreurDe(new TOrdreCreerRelationCoursProfesseur(cours, idents)),
              "TOrdreCreerRelationCoursProfesseur\nla relation n'a pas \xE9t\xE9 cr\xE9" "e avec le Prof No " + std::to_string(leroy) + " !");
    EXPECT_EQ(UniteRelationsCoursProfesseur().Compteur(), compteur);
    EXPECT_EQ(RelationsCoursProfesseurNombre(), 3u);

    StockageAllerAuRecord(UniteCours().Table(), cours);
    ASSERT_TRUE(RemplacerProfesseursDuCours({}, leroy));
    EXPECT_EQ(ListerProfesseursDuCours(cours), std::vector<uint32_t>{leroy});
    EXPECT_FALSE(ProfesseurARelationsCours(martin));

    const uint32_t autre = UnCours(francais, 4);
    auto* pour = new TTableauIndices(16);
    pour->AjouterEnFin(IdentDe(UniteProfesseurs(), martin));
    auto* ordre = new TOrdreCreerRelationCoursProfesseur(autre, pour);
    ASSERT_TRUE(CoursSupprimerNumero(autre));
    EXPECT_EQ(ErreurDe(ordre), "le cours n'existe pas!");
    EXPECT_FALSE(ProfesseurARelationsCours(martin));

    const uint32_t lien = RelationsDuCours(cours).at(0);
    auto* premier = new TOrdreSupprimerRelationCoursProfesseur(lien);
    auto* second = new TOrdreSupprimerRelationCoursProfesseur(lien);
    EXPECT_EQ(ErreurDe(premier), "");
    EXPECT_EQ(ErreurDe(second), "Impossible de supprimer un article inexistant (TOrdreSupprimerRelationCoursProfesseur)");
}

// A teacher with a course link cannot be deleted; once the link goes, he can.
TEST_F(Cours_, ProfesseurLieNonSupprimable) {
    const uint32_t cours = UnCours(maths, 0);
    ASSERT_TRUE(Lier(cours, {martin}));
    StockageAllerAuRecord(UniteProfesseurs().Table(), martin);
    EXPECT_FALSE(ProfesseurEstSupprimable());
    SupprimerProfesseur();
    EXPECT_TRUE(EnregistrementExiste(UniteProfesseurs(), martin));
    StockageAllerAuRecord(UniteCours().Table(), cours);
    ASSERT_TRUE(SupprimerProfesseursDuCours(0));
    StockageAllerAuRecord(UniteProfesseurs().Table(), martin);
    EXPECT_TRUE(ProfesseurEstSupprimable());
    SupprimerProfesseur();
    EXPECT_FALSE(EnregistrementExiste(UniteProfesseurs(), martin));
}

// Cancellations: one per course and cause, the ident given back on a refusal; every cause at or
// below 0 is walked, -2 included; only a teacher absence answers the absence tests; a week above 55
// is never cancelled.
TEST_F(Cours_, Annulations) {
    const uint32_t cours = UnCours(maths, 0), autre = UnCours(francais, 4);
    const uint32_t absence = UneAbsence(leroy);
    ASSERT_TRUE(AnnulationCoursCreer(cours, int32_t(absence), Semaines({3, 4})));
    EXPECT_EQ(AnnulationCoursCourante().Cause, int32_t(absence)) << "positioned on the new one";
    const uint32_t compteur = UniteAnnulationsCours().Compteur();
    EXPECT_FALSE(AnnulationCoursCreer(cours, int32_t(absence), Semaines({5})));
    EXPECT_EQ(UniteAnnulationsCours().Compteur(), compteur);
    for (int32_t code : {0, -1, -2}) ASSERT_TRUE(AnnulationCoursCreer(cours, code, Semaines({1}))) << code;
    ASSERT_TRUE(AnnulationCoursCreer(autre, -1, Semaines({3})));

    std::vector<int32_t> causes;
    ParcourirAnnulationsDeCours(
        cours,
        [](void* d) {
            static_cast<std::vector<int32_t>*>(d)->push_back(AnnulationCoursCourante().Cause);
            return false;
        },
        &causes, Semaines({1, 2, 3}));
    EXPECT_EQ(causes, (std::vector<int32_t>{-2, -1, 0, int32_t(absence)}));

    struct Cas {
        uint32_t Cours;
        int32_t Semaine;
        bool ParAbsence, ParCetteAbsence, Annule;
    };
    for (const Cas& k : std::initializer_list<Cas>{{cours, 3, true, true, true},
                                                     {cours, 1, false, false, true},
                                                     {cours, 5, false, false, false},
                                                     {cours, 60, false, false, false},
                                                     {autre, 3, false, false, true}}) {
        EXPECT_EQ(EstCoursAnnuleParAbsenceProfesseur(k.Cours, k.Semaine), k.ParAbsence) << k.Cours << "/" << k.Semaine;
        EXPECT_EQ(EstCoursAnnuleParAbsence(k.Cours, k.Semaine, absence), k.ParCetteAbsence) << k.Cours << "/" << k.Semaine;
        EXPECT_EQ(EstCoursAnnuleEnSemaine(k.Cours, k.Semaine), k.Annule) << k.Cours << "/" << k.Semaine;
    }

    // The absence named by the order went before it was carried out.
    auto* ordre = new TOrdreCreerAnnulationCours(autre, int32_t(UneAbsence(martin)), Semaines({1}));
    ASSERT_TRUE(SupprimerAbsenceProfesseurNumero(NumeroCourant(UniteAbsencesProfesseurs())));
    EXPECT_EQ(ErreurDe(ordre), "l'abs prof n'existe pas!");

    ASSERT_TRUE(AnnulationCoursTrouver(cours, int32_t(absence)));
    ASSERT_TRUE(AnnulationCoursModifierSemaines(Semaines({7})));
    ASSERT_TRUE(AnnulationCoursTrouver(cours, int32_t(absence)));
    EXPECT_TRUE(AnnulationCoursCourante().Semaines == Semaines({7}));

    // A list where one went meanwhile: the others go, nothing reported for it.
    const std::vector<uint32_t> liste = AnnulationsDuCours(cours);
    ASSERT_EQ(liste.size(), 4u);
    StockageAllerAuRecord(UniteAnnulationsCours().Table(), liste[0]);
    ASSERT_TRUE(AnnulationCoursSupprimer());
    EXPECT_TRUE(AnnulationsCoursSupprimerListe(liste));
    EXPECT_TRUE(AnnulationsDuCours(cours).empty());
    EXPECT_EQ(CompterAnnulationsCours(), 1u);

    essai::Journal journal;
    StockageAllerAuRecord(UniteCours().Table(), cours);
    EXPECT_TRUE(AnnulationsCoursSupprimerDuCours());
    EXPECT_EQ(journal.Texte(), "") << "none to delete: no order";
}

// The cancellation's 20 bytes: a positive cause is written as the absence's ident, a code as it is.
TEST_F(Cours_, OctetsDesAnnulationsEtDesSubstituts) {
    const uint32_t cours = UnCours(maths, 0), sub = UnCours(francais, 0, 2, Semaines({3}));
    const uint32_t absence = UneAbsence(leroy);
    ASSERT_TRUE(AnnulationCoursCreer(cours, int32_t(absence), Semaines({3})));
    ASSERT_TRUE(AnnulationCoursCreer(cours, -2, Semaines({4})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(cours, sub, Semaines({3})));
    const uint32_t ic = IdentDe(UniteCours(), cours), is = IdentDe(UniteCours(), sub);
    FluxBaseMemoire annulations, substituts;
    AnnulationsCoursEnregistrer(annulations, nullptr);
    RelationsCoursSubstitutEnregistrer(substituts, nullptr);
    std::vector<uint8_t> attendu = essai::Disque(20).U32(0, 1).U32(4, ic).U32(8, IdentDe(UniteAbsencesProfesseurs(), absence))
                                       .Octets(12, {0x08});
    const std::vector<uint8_t> second = essai::Disque(20).U32(0, 2).U32(4, ic).U32(8, 0xFFFFFFFEu).Octets(12, {0x10});
    attendu.insert(attendu.end(), second.begin(), second.end());
    EXPECT_EQ(annulations.Octets(), attendu);
    EXPECT_EQ(substituts.Octets(), std::vector<uint8_t>(essai::Disque(20).U32(0, 1).U32(4, ic).U32(8, is).Octets(12, {0x08})));

    // Read back into empty tables, an unknown course reads as none.
    AnnulationsCoursDefinirTable();
    std::vector<uint8_t> lus = annulations.Octets();
    lus[4] = 0x7F;
    FluxBaseMemoire f(lus);
    AnnulationsCoursCharger(f, 2);
    ASSERT_TRUE(AnnulationCoursTrouverParIdent(1));
    EXPECT_EQ(AnnulationCoursCourante().Cours, 0u);
    EXPECT_EQ(AnnulationCoursCourante().Cause, int32_t(absence));
    ASSERT_TRUE(AnnulationCoursTrouverParIdent(2));
    EXPECT_EQ(AnnulationCoursCourante().Cause, -2);
}

// The link's 12 bytes: its ident, the course's and the teacher's idents; read back the same.
TEST_F(Cours_, OctetsDesLiensProfesseurs) {
    const uint32_t cours = UnCours(maths, 0);
    ASSERT_TRUE(Lier(cours, {martin}));
    const std::vector<uint8_t> attendu =
        essai::Disque(12).U32(0, 1).U32(4, IdentDe(UniteCours(), cours)).U32(8, IdentDe(UniteProfesseurs(), martin));
    FluxBaseMemoire ecrit;
    RelationsCoursProfesseurEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), attendu);
    RelationsCoursProfesseurDefinirTable();
    FluxBaseMemoire lu(attendu);
    RelationsCoursProfesseurCharger(lu, 1);
    ASSERT_TRUE(RelationCoursProfesseurTrouverParIdent(1));
    EXPECT_EQ(ListerProfesseursDuCours(cours), std::vector<uint32_t>{martin});
}

// A teacher's marks file read back links nothing to a course or a teacher found nowhere here, where
// the base's own file keeps such a link for its verifier; a pair known here is linked either way.
TEST_F(Cours_, LiensLusDUnFichierDeProfesseur) {
    const uint32_t ic = IdentDe(UniteCours(), UnCours(maths, 0)), ip = IdentDe(UniteProfesseurs(), leroy);
    struct Cas {
        bool Fusion;
        uint32_t Cours, Professeur;
        uint32_t Gardes;
    };
    for (const Cas& k : {Cas{false, 900, ip, 1}, Cas{true, 900, ip, 0}, Cas{true, ic, 900, 0}, Cas{true, ic, ip, 1}}) {
        RelationsCoursProfesseurDefinirTable();
        const std::vector<uint8_t> octets = essai::Disque(12).U32(0, 5).U32(4, k.Cours).U32(8, k.Professeur);
        FluxBaseMemoire flux(octets);
        ModeTransfert = k.Fusion;
        RelationsCoursProfesseurCharger(flux, 1);
        ModeTransfert = false;
        EXPECT_EQ(RelationsCoursProfesseurNombre(), k.Gardes) << k.Fusion << " " << k.Cours << " " << k.Professeur;
    }
}

// A reference whose ident is found nowhere reads as none, and the table's verifier reports it: a
// teacher link stays, a cancellation or a substitute link goes.
TEST_F(Cours_, IdentsIntrouvablesSignalesParLesVerificateurs) {
    const uint32_t ic = IdentDe(UniteCours(), UnCours(maths, 0)), ip = IdentDe(UniteProfesseurs(), leroy);
    TVerificateurRelationCoursProfesseur liens(UniteRelationsCoursProfesseur().IndexRegistre());
    TVerificateurAnnulationCours annulations(UniteAnnulationsCours().IndexRegistre());
    TVerificateurRelationCoursSubstitut substituts(UniteRelationsCoursSubstitut().IndexRegistre());
    struct Cas {
        TUniteTable& Unite;
        TVerificateurNetQa& Verificateur;
        std::vector<uint8_t> Octets;
        std::string Perte;
        uint32_t Restants;
    };
    const std::string perte = "V\xE9rification ", reference = " : Perte r\xE9" "f\xE9rence ";
    const Cas cas[] = {
        {UniteRelationsCoursProfesseur(), liens, essai::Disque(12).U32(0, 1).U32(4, 900).U32(8, ip),
         perte + "RelationCoursProfesseur" + reference + "cours", 1},
        {UniteRelationsCoursProfesseur(), liens, essai::Disque(12).U32(0, 1).U32(4, ic).U32(8, 900),
         perte + "RelationCoursProfesseur" + reference + "professeur", 1},
        {UniteAnnulationsCours(), annulations, essai::Disque(20).U32(0, 1).U32(4, 900).U32(8, 0xFFFFFFFFu).Octets(12, {0x08}),
         perte + "AnnulationCours" + reference + "Cours", 0},
        {UniteRelationsCoursSubstitut(), substituts, essai::Disque(20).U32(0, 1).U32(4, 900).U32(8, ic).Octets(12, {0x08}),
         perte + "RelationCoursSubstitut" + reference + "CoursNormal", 0},
        {UniteRelationsCoursSubstitut(), substituts, essai::Disque(20).U32(0, 1).U32(4, ic).U32(8, 900).Octets(12, {0x08}),
         perte + "RelationCoursSubstitut" + reference + "CoursSubstitut", 0},
    };
    for (const Cas& k : cas) {
        k.Unite.DefinirTable();
        FluxBaseMemoire flux(k.Octets);
        k.Unite.Charger(flux, 1);
        ASSERT_EQ(k.Unite.Compter(), 1u) << k.Perte;
        const std::string texte = TexteVerification(k.Verificateur, k.Unite);
        EXPECT_EQ(texte.substr(0, texte.find('\n')), k.Perte);
        EXPECT_EQ(k.Unite.Compter(), k.Restants) << k.Perte;
    }
}

// Every order of the course tables travels: read back from its request, it makes the same change
// where it is carried out, and a creation's answer brings back the ident it took.
TEST_F(Cours_, OrdresRelusDUneRequete) {
    const uint32_t cours = UnCours(maths, 0), sub = UnCours(francais, 4), absence = UneAbsence(leroy);
    const auto idents = [](TUniteTable& u, const std::vector<uint32_t>& numeros) {
        auto* t = new TTableauIndices(16);
        for (uint32_t n : numeros) t->AjouterEnFin(IdentDe(u, n));
        return t;
    };
    const auto semaines = [&] {
        TypeDomaineHebdomadaire s;
        CoursLireSemaines(cours, s);
        return TMethodesDomaine::EnTexte(s, 52);
    };
    const auto appel = [&] {
        TypeDomaineHebdomadaire s;
        CoursLireSemainesAppel(cours, s);
        return TMethodesDomaine::EnTexte(s, 52);
    };
    const auto annulation = [&](int32_t cause) { return AnnulationCoursTrouver(cours, cause) ? NumeroCourant(UniteAnnulationsCours()) : 0u; };
    const auto substitut = [&] { return RelationCoursSubstitutTrouver(cours, sub) ? NumeroCourant(UniteRelationsCoursSubstitut()) : 0u; };
    struct Cas {
        const char* Nom;
        std::function<TOrdreReseau*()> Creer;
        std::function<bool()> Fait;
        std::function<uint32_t()> IdentCree = {}; // for a creation: the ident it took
    };
    const Cas cas[] = {
        {"course weeks", [&] { return new TOrdreModifierDomaineCoursDeCours(cours, Semaines({5, 6})); },
         [&] { return semaines() == "[5..6]"; }},
        {"roll-call weeks", [&] { return new TOrdreModifierDomaineAppelDeCours(cours, Semaines({5})); }, [&] { return appel() == "[5]"; }},
        {"place and duration", [&] { return new TOrdreModifierPlaceDureeDeCours(cours, 7, 3); },
         [&] { return LireEnregistrement<Cours>(cours)->Place == 7 && CoursLireDuree(cours) == 3; }},
        {"teachers added", [&] { return new TOrdreCreerRelationCoursProfesseur(cours, idents(UniteProfesseurs(), {leroy, martin})); },
         [&] { return ListerProfesseursDuCours(cours) == std::vector<uint32_t>{leroy, martin}; }},
        {"a teacher link deleted", [&] { return new TOrdreSupprimerRelationCoursProfesseur(RelationsDuCours(cours).at(0)); },
         [&] { return ListerProfesseursDuCours(cours) == std::vector<uint32_t>{martin}; }},
        {"cancellation by an absence", [&] { return new TOrdreCreerAnnulationCours(cours, int32_t(absence), Semaines({5})); },
         [&] { return EstCoursAnnuleParAbsence(cours, 5, absence); }, [&] { return AnnulationCoursLireIdent(annulation(int32_t(absence))); }},
        {"cancellation by a code", [&] { return new TOrdreCreerAnnulationCours(cours, -2, Semaines({8})); },
         [&] { return EstCoursAnnuleEnSemaine(cours, 8) && annulation(-2) != 0; }, [&] { return AnnulationCoursLireIdent(annulation(-2)); }},
        {"cancellation weeks", [&] { return new TOrdreModifierDomaineAnnulationCours(annulation(int32_t(absence)), Semaines({6})); },
         [&] { return EstCoursAnnuleParAbsence(cours, 6, absence) && !EstCoursAnnuleParAbsence(cours, 5, absence); }},
        {"a cancellation deleted", [&] { return new TOrdreSupprimerAnnulationCours(annulation(int32_t(absence))); },
         [&] { return annulation(int32_t(absence)) == 0 && CompterAnnulationsCours() == 1; }},
        {"cancellations deleted", [&] { return new TOrdreSupprimerTableauAnnulationCours(idents(UniteAnnulationsCours(), {annulation(-2)})); },
         [&] { return CompterAnnulationsCours() == 0; }},
        {"substitute link", [&] { return new TOrdreCreerRelationCoursSubstitut(cours, sub, Semaines({5})); },
         [&] { return EstCoursRemplaceEnSemaine(cours, 5) && TrouverCoursNormalDuSubstitut(sub) == cours; },
         [&] { return RelationCoursSubstitutLireIdent(substitut()); }},
        {"substitute weeks", [&] { return new TOrdreModifierDomaineRelationCoursSubstitut(substitut(), Semaines({6})); },
         [&] { return EstCoursRemplaceEnSemaine(cours, 6) && !EstCoursRemplaceEnSemaine(cours, 5); }},
        {"a substitute link deleted", [&] { return new TOrdreSupprimerRelationCoursSubstitut(substitut()); },
         [&] { return CompterRelationsCoursSubstitut() == 0; }},
        {"substitute links deleted",
         [&] {
             EXPECT_TRUE(RelationCoursSubstitutCreer(cours, sub, Semaines({9})));
             return new TOrdreSupprimerTableauRelationCoursSubstitut(idents(UniteRelationsCoursSubstitut(), {substitut()}));
         },
         [&] { return CompterRelationsCoursSubstitut() == 0; }},
    };
    for (const Cas& k : cas) {
        std::unique_ptr<TOrdreReseau> ordre(k.Creer());
        std::unique_ptr<TOrdreReseau> relu(OrdreRelu(ordre.get(), TFSModeRequete::Classe()));
        ASSERT_NE(relu, nullptr) << k.Nom;
        EXPECT_STREQ(relu->ClassName(), ordre->ClassName());
        std::unique_ptr<TErreur> erreur(relu->Traiter(nullptr));
        EXPECT_EQ(erreur ? TexteErreur(*erreur) : std::string(), "") << k.Nom;
        EXPECT_TRUE(k.Fait()) << k.Nom;
        if (!k.IdentCree) continue;
        std::unique_ptr<TOrdreReseau> reponse(OrdreRelu(relu.get(), TFSModeReponse::Classe()));
        ASSERT_NE(reponse, nullptr) << k.Nom;
        EXPECT_NE(k.IdentCree(), 0u) << k.Nom;
        EXPECT_EQ(reponse->GetCardinal(3), k.IdentCree()) << k.Nom;
    }
}

// Two pair records that lose the same reference read as the same pair: the base still opens, the
// second not kept, for each of the three tables of pairs.
TEST_F(Cours_, PairesPerduesALaLecture) {
    const uint32_t cours = UnCours(maths, 0), ic = IdentDe(UniteCours(), cours), ip = IdentDe(UniteProfesseurs(), leroy);
    struct Cas {
        TUniteTable& Unite;
        std::vector<uint8_t> Premier, Second;
    };
    const Cas cas[] = {
        {UniteRelationsCoursProfesseur(), essai::Disque(12).U32(0, 1).U32(4, 900).U32(8, ip), essai::Disque(12).U32(0, 2).U32(4, 901).U32(8, ip)},
        {UniteAnnulationsCours(), essai::Disque(20).U32(0, 1).U32(4, ic).U32(8, 900), essai::Disque(20).U32(0, 2).U32(4, ic).U32(8, 901)},
        {UniteRelationsCoursSubstitut(), essai::Disque(20).U32(0, 1).U32(4, ic).U32(8, 900),
         essai::Disque(20).U32(0, 2).U32(4, ic).U32(8, 901)},
    };
    for (const Cas& k : cas) {
        std::vector<uint8_t> octets = k.Premier;
        octets.insert(octets.end(), k.Second.begin(), k.Second.end());
        FluxBaseMemoire flux(octets);
        EXPECT_NO_THROW(k.Unite.Charger(flux, 2)) << k.Unite.Description().Tag;
        EXPECT_EQ(k.Unite.Compter(), 1u) << k.Unite.Description().Tag;
        EXPECT_TRUE(k.Unite.TrouverParIdent(1)) << k.Unite.Description().Tag;
    }
}

// Substitute links: one per pair; a substitute of two normal courses answers the lowest normal one.
TEST_F(Cours_, Substituts) {
    const uint32_t normal1 = UnCours(maths, 0), normal2 = UnCours(maths, 8), sub = UnCours(francais, 4, 2, Semaines({3}));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal2, sub, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal1, sub, Semaines({3})));
    const uint32_t compteur = UniteRelationsCoursSubstitut().Compteur();
    EXPECT_FALSE(RelationCoursSubstitutCreer(normal1, sub, Semaines({4})));
    EXPECT_EQ(UniteRelationsCoursSubstitut().Compteur(), compteur);
    EXPECT_EQ(TrouverCoursNormalDuSubstitut(sub), normal1);
    EXPECT_TRUE(EstCoursSubstitut(sub));
    EXPECT_FALSE(EstCoursSubstitut(normal1));
    EXPECT_TRUE(EstCoursRemplaceEnSemaine(normal2, 3));
    EXPECT_FALSE(EstCoursRemplaceEnSemaine(normal2, 4));
    EXPECT_FALSE(EstCoursRemplaceEnSemaine(sub, 3));
    EXPECT_EQ(ErreurDe(new TOrdreCreerRelationCoursSubstitut(normal1, 0, Semaines({3}))), "le CoursSubstitut n'existe pas!");

    ASSERT_TRUE(RelationCoursSubstitutTrouver(normal2, sub));
    ASSERT_TRUE(RelationCoursSubstitutModifierSemaines(Semaines({3, 5})));
    EXPECT_TRUE(EstCoursRemplaceEnSemaine(normal2, 5));
    ASSERT_TRUE(RelationCoursSubstitutTrouver(normal2, sub));
    ASSERT_TRUE(RelationCoursSubstitutSupprimer());
    EXPECT_FALSE(EstCoursRemplaceEnSemaine(normal2, 3));
}

// A course deleted takes its teacher links, its cancellations and the substitute links where it is
// either end, and nothing of another course.
TEST_F(Cours_, SuppressionEnCascade) {
    const uint32_t cours = UnCours(maths, 0), normal = UnCours(maths, 8), sub = UnCours(francais, 4, 2, Semaines({3}));
    const uint32_t garde = UnCours(francais, 12);
    ASSERT_TRUE(Lier(cours, {leroy, dupont}));
    ASSERT_TRUE(Lier(garde, {leroy}));
    ASSERT_TRUE(AnnulationCoursCreer(cours, -1, Semaines({3})));
    ASSERT_TRUE(AnnulationCoursCreer(garde, -1, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(cours, sub, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal, cours, Semaines({2})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal, sub, Semaines({4})));
    StockageAllerAuRecord(UniteCours().Table(), cours);
    ASSERT_TRUE(CoursSupprimer());
    EXPECT_FALSE(CoursExiste(cours));
    EXPECT_EQ(ListerCoursDuProfesseur(leroy), std::vector<uint32_t>{garde});
    EXPECT_FALSE(ProfesseurARelationsCours(dupont));
    EXPECT_EQ(CompterAnnulationsCours(), 1u);
    EXPECT_TRUE(AnnulationCoursTrouver(garde, -1));
    EXPECT_EQ(CompterRelationsCoursSubstitut(), 1u);
    EXPECT_TRUE(RelationCoursSubstitutTrouver(normal, sub));
}

// How a substitute compares with the course it replaces, from the subject, class, group, room and
// teachers (E) and the place and length (P, the same; I, held within; D, the same length).
TEST_F(Cours_, NatureDuSubstitut) {
    const uint32_t normal = UnCours(maths, 8, 2, Semaines({3}), classe, 0, "A1");
    ASSERT_TRUE(Lier(normal, {leroy}));
    struct Cas {
        const char* Nom;
        uint32_t Matiere, Place, Duree;
        uint32_t Professeur;
        bool Lie;
        int Attendu;
    };
    const Cas cas[] = {
        {"the same lesson, same place", 0, 8, 2, 0, true, 0},
        {"the same lesson within", 0, 9, 1, 0, true, 1},
        {"the same lesson moved", 0, 20, 2, 0, true, 2},
        {"the same lesson moved, longer", 0, 20, 3, 0, true, 3},
        {"another subject, same place", 1, 8, 2, 0, true, 4},
        {"another teacher, same place", 0, 8, 2, 1, true, 4},
        {"another subject within", 1, 8, 1, 0, true, 5},
        {"replacing nothing", 0, 8, 2, 0, false, 6},
        {"another subject elsewhere", 1, 20, 2, 0, true, 7},
    };
    for (const Cas& k : cas) {
        Cours r = *LireEnregistrement<Cours>(normal);
        r.Matiere = k.Matiere ? francais : maths;
        r.Place = k.Place;
        r.Duree = k.Duree;
        r.Statut = kCoursRemplacement;
        ASSERT_TRUE(CoursCreer(r)) << k.Nom;
        const uint32_t sub = CoursNumeroCourant();
        ASSERT_TRUE(Lier(sub, {k.Professeur ? martin : leroy})) << k.Nom;
        if (k.Lie) {
            ASSERT_TRUE(RelationCoursSubstitutCreer(normal, sub, Semaines({3}))) << k.Nom;
        }
        EXPECT_EQ(ComparerCoursSubstitut(sub), k.Attendu) << k.Nom;
    }
    EXPECT_EQ(ComparerCoursSubstitut(999), 7) << "no such course";
}

// The label of a course's state in a week.
TEST_F(Cours_, LibelleEtatDuCours) {
    const uint32_t cours = UnCours(maths, 0), absence = UneAbsence(leroy);
    const uint32_t sub = UnCours(maths, 0, 2, Semaines({4}));
    ASSERT_TRUE(AnnulationCoursCreer(cours, int32_t(absence), Semaines({2})));
    ASSERT_TRUE(AnnulationCoursCreer(cours, -1, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(cours, sub, Semaines({4})));
    Cours etude = *LireEnregistrement<Cours>(cours);
    etude.Statut = kCoursPermanence;
    ASSERT_TRUE(CoursCreer(etude));
    const uint32_t permanence = CoursNumeroCourant();
    struct Cas {
        uint32_t Cours;
        int32_t Semaine;
        bool AvecProfesseur;
        const char* Cle; // nullptr: empty
    };
    for (const Cas& k : std::initializer_list<Cas>{{cours, 1, true, nullptr},
                                                     {cours, 2, true, "TvlCoursAbsenceProfesseur"},
                                                     {cours, 2, false, "TvlCoursAbsence"},
                                                     {cours, 3, true, "TvlCoursAnnule"},
                                                     {cours, 4, true, "TvlCoursAnnule"},
                                                     {cours, 60, true, nullptr},
                                                     {permanence, 1, true, "TvlCoursPermanence"}})
        EXPECT_EQ(CoursLibelleEtat(k.Cours, k.Semaine, k.AvecProfesseur), k.Cle ? TraduireCle(k.Cle) : std::string())
            << k.Cours << "/" << k.Semaine;
}

// The verifiers: a cancellation or a substitute link that lost a course is reported and deleted (a
// link that lost both is reported for its normal course only); a teacher link is reported and kept.
TEST_F(Cours_, VerificateursPerteDeReference) {
    const uint32_t perdu = UnCours(maths, 0), sub = UnCours(francais, 4), normal = UnCours(maths, 8), y = UnCours(maths, 12),
                   z = UnCours(maths, 16);
    ASSERT_TRUE(AnnulationCoursCreer(perdu, -1, Semaines({3})));
    ASSERT_TRUE(AnnulationCoursCreer(sub, -1, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(perdu, sub, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal, perdu, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(y, z, Semaines({3})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal, sub, Semaines({3})));
    ASSERT_TRUE(Lier(perdu, {martin}));
    for (uint32_t c : {perdu, y, z}) {
        // gone without its cascade, as a damaged base would have it
        ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), c));
        StockageSupprimerRecord(UniteCours().Table());
    }
    const auto verifier = TexteVerification;
    TVerificateurAnnulationCours annulations(UniteAnnulationsCours().IndexRegistre());
    EXPECT_EQ(verifier(annulations, UniteAnnulationsCours()),
              "V\xE9rification AnnulationCours : Perte r\xE9" "f\xE9rence Cours\nIdent = 1;Cours = " + std::to_string(perdu) +
                  ";CauseAnnulation = -1;Domaine = [3];");
    EXPECT_EQ(CompterAnnulationsCours(), 1u);
    TVerificateurRelationCoursSubstitut substituts(UniteRelationsCoursSubstitut().IndexRegistre());
    const std::string texte = verifier(substituts, UniteRelationsCoursSubstitut());
    EXPECT_EQ(texte.substr(0, texte.find('\n')), "V\xE9rification RelationCoursSubstitut : Perte r\xE9" "f\xE9rence CoursNormal");
    // one line per link lost: the normal course lost, the substitute lost, the pair lost whole once
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 3) << texte;
    EXPECT_NE(texte.find("CoursNormal = " + std::to_string(perdu) + ";CoursSubstitut = " + std::to_string(sub)), std::string::npos) << texte;
    EXPECT_EQ(CompterRelationsCoursSubstitut(), 1u);
    EXPECT_TRUE(RelationCoursSubstitutTrouver(normal, sub));
    TVerificateurRelationCoursProfesseur liens(UniteRelationsCoursProfesseur().IndexRegistre());
    EXPECT_EQ(verifier(liens, UniteRelationsCoursProfesseur()),
              "V\xE9rification RelationCoursProfesseur : Perte r\xE9" "f\xE9rence cours\nIdentRelation = 1;NoCours = " + std::to_string(perdu) +
                  ";NoProf = " + std::to_string(martin) + ";");
    EXPECT_EQ(RelationsCoursProfesseurNombre(), 1u) << "reported, kept";
}

// Any notebook entry keeps its course, whatever the weeks it covers; its deletion frees the course.
TEST_F(Cours_, CahierDeTextesProtegeLeCours) {
    struct Cas {
        const char* Nom;
        std::vector<int32_t> Semaines; // of the entry; none: no entry
        bool Supprime;
    };
    for (const Cas& k : {Cas{"no entry", {}, true}, Cas{"an entry of one week", {3}, false}, Cas{"an entry of weeks 2 and 9", {2, 9}, false}}) {
        const uint32_t cours = UnCours(maths, 0);
        TypeDomaineHebdomadaire s{};
        for (int32_t w : k.Semaines) s.Ajouter(w);
        if (!k.Semaines.empty()) {
            ASSERT_TRUE(CreerCahierDeTexte("le\xE7on", cours, s));
        }
        EXPECT_EQ(CoursPossedeCahierDeTextes(cours), !k.Supprime) << k.Nom;
        StockageAllerAuRecord(UniteCours().Table(), cours);
        EXPECT_EQ(CoursSupprimer(), k.Supprime) << k.Nom;
        EXPECT_EQ(CoursExiste(cours), !k.Supprime) << k.Nom;
        if (k.Supprime) continue;
        for (uint32_t c : CahiersDeTexteDuCours(cours)) SupprimerCahierDeTexteNumero(c);
        StockageAllerAuRecord(UniteCours().Table(), cours);
        EXPECT_TRUE(CoursSupprimer()) << k.Nom << ": once its entries are gone";
    }
}

// The duplicate repair: a course goes only when another has the same class, group, place, weeks,
// fortnight, status, subject and duration (the room and teachers are not compared); one that differs
// by its subject or its duration is kept and listed.
TEST_F(Cours_, DoublonsComparentMatiereEtDuree) {
    struct Cas {
        const char* Nom;
        uint32_t Matiere, Duree;
        TypeDomaineHebdomadaire Semaines;
        const char* Salle;
        uint32_t Restants;
        bool Listes;
    };
    const Cas cas[] = {
        {"identical", 0, 2, Semaines({1, 2, 3, 4}), "", 1, false},
        {"another room", 0, 2, Semaines({1, 2, 3, 4}), "B12", 1, false},
        {"another subject", 1, 2, Semaines({1, 2, 3, 4}), "", 2, true},
        {"another duration", 0, 3, Semaines({1, 2, 3, 4}), "", 2, true},
        {"other weeks", 0, 2, Semaines({5}), "", 2, false},
    };
    for (const Cas& k : cas) {
        CoursDefinirTable();
        RelationsCoursProfesseurDefinirTable();
        const uint32_t a = UnCours(maths, 6, 2, Semaines({1, 2, 3, 4}));
        ASSERT_TRUE(Lier(a, {leroy}));
        const uint32_t b = UnCours(k.Matiere ? francais : maths, 6, k.Duree, k.Semaines, classe, 0, k.Salle);
        ASSERT_TRUE(Lier(b, {martin}));
        UnCours(maths, 6, 2, Semaines({1, 2, 3, 4}), autreClasse); // another class: never a duplicate
        const std::vector<uint32_t> listes = CoursSupprimerDoublons();
        EXPECT_EQ(CompterCours(), k.Restants + 1) << k.Nom;
        EXPECT_EQ(listes, (k.Listes ? std::vector<uint32_t>{a, b} : std::vector<uint32_t>{})) << k.Nom;
        if (k.Restants == 1) {
            EXPECT_FALSE(CoursExiste(a)) << k.Nom << ": the first of the two goes";
            EXPECT_FALSE(ProfesseurARelationsCours(leroy)) << k.Nom << ": with its links";
        }
    }
}

// The three orders write their value unchecked and journal it; an order for a course deleted
// meanwhile answers its "inexistant" message and journals nothing.
TEST_F(Cours_, Ordres) {
    const uint32_t cours = UnCours(maths, 0);
    StockageAllerAuRecord(UniteCours().Table(), cours);
    ASSERT_TRUE(CoursModifierSemaines(TypeDomaineHebdomadaire{}));
    ASSERT_TRUE(CoursModifierSemainesAppel(Semaines({9})));
    ASSERT_TRUE(CoursModifierPlaceDuree(14, 0));
    const Cours r = *LireEnregistrement<Cours>(cours);
    EXPECT_TRUE(r.Semaines.EstVide());
    EXPECT_TRUE(r.SemainesAppel == Semaines({9}));
    EXPECT_EQ(r.Place, 14u);
    EXPECT_EQ(r.Duree, 0u);

    const struct {
        TOrdreReseau* Ordre;
        const char* Message;
    } cas[] = {
        {new TOrdreModifierDomaineCoursDeCours(cours, Semaines({1})),
         "Impossible de modifier un article inexistant (TOrdreModifierDomaineCoursDeCours)"},
        {new TOrdreModifierDomaineAppelDeCours(cours, Semaines({1})),
         "Impossible de modifier un article inexistant (TOrdreModifierDomaineAppelDeCours)"},
        {new TOrdreModifierPlaceDureeDeCours(cours, 1, 1), "Impossible de modifier un article inexistant (TOrdreModifierPlaceDureeDeCours)"},
    };
    ASSERT_TRUE(CoursSupprimerNumero(cours));
    for (const auto& k : cas) {
        essai::Journal journal;
        EXPECT_EQ(ErreurDe(k.Ordre), k.Message);
        EXPECT_EQ(journal.Texte(), "V0 D0 |") << k.Message;
    }
}

// The roll-call weeks: the toggle flips (a week above 55 changes nothing and writes nothing); the
// set-to-state routine puts the week in the state asked whatever it was, writing only a change.
TEST_F(Cours_, SemainesAppel) {
    const uint32_t cours = UnCours(maths, 0);
    StockageAllerAuRecord(UniteCours().Table(), cours);
    ASSERT_TRUE(CoursBasculerSemaineAppel(3));
    EXPECT_TRUE(EstSemaineAppelFaiteDuCours(cours, 3));
    ASSERT_TRUE(CoursBasculerSemaineAppel(3));
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(cours, 3));
    {
        essai::Journal journal;
        essai::Journal::Observee = &UniteCours();
        EXPECT_TRUE(CoursBasculerSemaineAppel(60));
        EXPECT_EQ(journal.Texte().find("S1/"), std::string::npos) << journal.Texte();
    }
    TypeDomaineHebdomadaire s;
    CoursLireSemainesAppel(cours, s);
    EXPECT_TRUE(s.EstVide());

    struct Cas {
        bool Faite, Attendu;
        bool Ecrit;
    };
    for (const Cas& k : {Cas{true, true, true}, Cas{true, true, false}, Cas{false, false, true}, Cas{false, false, false}}) {
        essai::Journal journal;
        StockageAllerAuRecord(UniteCours().Table(), cours);
        EXPECT_TRUE(CoursDefinirSemaineAppel(3, k.Faite));
        EXPECT_EQ(EstSemaineAppelFaiteDuCours(cours, 3), k.Attendu);
        EXPECT_EQ(!journal.Texte().empty(), k.Ecrit) << journal.Texte();
    }
}

// The roll call's week set on the course it names, whatever course the cursor stands on, which
// stays where it was; no course, nothing written.
TEST_F(Cours_, SemaineAppelDuCoursNomme) {
    const uint32_t appele = UnCours(maths, 0), autre = UnCours(francais, 4);
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), autre));
    EXPECT_TRUE(CoursDefinirSemaineAppelDuCours(appele, 4, true));
    EXPECT_TRUE(EstSemaineAppelFaiteDuCours(appele, 4));
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(autre, 4));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteCours().Table()), autre);
    EXPECT_TRUE(CoursDefinirSemaineAppelDuCours(appele, 4, false));
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(appele, 4));
    essai::Journal journal;
    EXPECT_FALSE(CoursDefinirSemaineAppelDuCours(0, 4, true));
    EXPECT_TRUE(journal.Texte().empty()) << journal.Texte();
}

} // namespace
