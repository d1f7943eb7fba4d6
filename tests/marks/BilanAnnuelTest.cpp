// A pupil's annual summary on the school of the averages: the columns by notation kind and options,
// the rows' period, annual and class averages with the ranks (equal averages share a rank, the next
// one is skipped), the rows not shown (a group never joined, no mark), the update for another pupil
// against a full build, the grouping numbers, the masked appraisals and the options' settings block.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::EmTexte;

class BilanAnnuel : public essai::EcoleDesMoyennes {
protected:
    void TearDown() override {
        BilanAnnuelLiberer();
        OptionsBilanAnnuel = options_;
        AfficherServicesSansNotes = sansNotes_;
        essai::EcoleDesMoyennes::TearDown();
    }
    // Music, one test in T1: A 12, B 15, C 15; D has no mark.
    uint32_t BaMusique() {
        EXPECT_TRUE(CreerMatiere("Musique", "MUS", 0, 0, false));
        const uint32_t s = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
        Noter(Test(s, 1, essai::kEmT1), {EmN(12), EmN(15), EmN(15), essai::kEmRien});
        return s;
    }
    static const LigneBilanAnnuel* BaLigne(uint32_t service) {
        for (const LigneBilanAnnuel& l : ContexteBilanAnnuel.Table)
            if (l.Service == service) return &l;
        return nullptr;
    }
    static std::string BaMoyennes(const std::array<TNote, 4>& a) {
        return EmTexte(a[0]) + " " + EmTexte(a[1]) + " " + EmTexte(a[2]) + " " + EmTexte(a[3]);
    }

    uint8_t options_ = OptionsBilanAnnuel;
    bool sansNotes_ = AfficherServicesSansNotes;
    essai::ConnexionNotes connexion_;
};

TEST_F(BilanAnnuel, ColonnesSelonGenreEtOptions) {
    struct Cas {
        const char* Nom;
        uint8_t Genre, Options;
        std::vector<const char*> Titres;
        bool AnnuelleCalculee;
    } cas[] = {
        {"trimesters, annual and rank", 1, 0x11,
         {"TvlAffBilanAnnuelServices", "TvlAffBilanAnnuelTrim1", "TvlAffBilanAnnuelTrim2", "TvlAffBilanAnnuelTrim3",
          "TvlAffBilanAnnuelMoy", "TvlAffBilanAnnuelRangElv", "TvlAffBilanAnnuelAppreciationAnnuelle"},
         true},
        // The rank needs the annual average, which has no column.
        {"semesters, rank only", 2, 0x10,
         {"TvlAffBilanAnnuelServices", "TvlAffBilanAnnuelSem1", "TvlAffBilanAnnuelSem2", "TvlAffBilanAnnuelRangElv",
          "TvlAffBilanAnnuelAppreciationAnnuelle"},
         true},
        {"the year, no option", 3, 0x00,
         {"TvlAffBilanAnnuelServices", "TvlAffBilanAnnuelCont", "TvlAffBilanAnnuelAppreciationAnnuelle"}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, c.Genre));
        OptionsBilanAnnuel = c.Options;
        BilanAnnuelCalculer(classe, A);
        std::vector<std::string> titres;
        for (const char* cle : c.Titres) titres.push_back(TraduireCle(cle));
        EXPECT_EQ(ContexteBilanAnnuel.Titres, titres);
        const LigneBilanAnnuel* fr = BaLigne(FR);
        ASSERT_NE(fr, nullptr);
        const size_t annuelle = c.Titres.size() - 2 - (c.Options & 0x10 ? 1 : 0) - (c.Options & 0x01 ? 1 : 0);
        EXPECT_EQ(NoteEstNumerique(fr->MoyennesEleve[annuelle]), c.AnnuelleCalculee);
        EXPECT_EQ(fr->Rang != 0, (c.Options & 0x10) != 0);
    }
}

// A's French: T1 13.83, T2 10, T3 14, year 12.96; the class 13.48, 13.50, 12.00, 12.97; his rank
// among 12.96, 12.40, 14.50, 12.00 is 2. General T1: A 16.08, the class 13.74, 16.08 to 11.14.
TEST_F(BilanAnnuel, MoyennesRangsEtLigneGenerale) {
    OptionsBilanAnnuel = 0x1F;
    // the secretary: no teacher, nothing masked
    ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
    BilanAnnuelActualiser(classe, A);
    const LigneBilanAnnuel* fr = BaLigne(FR);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(BaMoyennes(fr->MoyennesEleve), "13.83 10.00 14.00 12.96");
    EXPECT_EQ(BaMoyennes(fr->MoyennesClasse), "13.48 13.50 12.00 12.97");
    EXPECT_EQ(fr->Rang, 2);
    EXPECT_EQ(EmTexte(ContexteBilanAnnuel.MoyennesEleve[0]), "16.08");
    EXPECT_EQ(EmTexte(ContexteBilanAnnuel.MoyennesClasse[0]), "13.74");
    EXPECT_EQ(EmTexte(ContexteBilanAnnuel.MoyennesHautes[0]), "16.08");
    EXPECT_EQ(EmTexte(ContexteBilanAnnuel.MoyennesBasses[0]), "11.14");
    EXPECT_EQ(EmTexte(ContexteBilanAnnuel.MoyennesEleve[3]), "14.77");
    EXPECT_EQ(ContexteBilanAnnuel.RangGeneral, 1u);
    // The three services are shown; the texts of French's row, its place kept over a walk.
    ASSERT_EQ(BilanAnnuelNombreLignes(), 3u);
    uint32_t position = 0;
    for (uint32_t p = 1; p <= 3; ++p)
        if (BilanAnnuelAllerLigne(p) && BilanAnnuelLigneCourante()->Service == FR) position = p;
    ASSERT_TRUE(BilanAnnuelAllerLigne(position));
    BilanAnnuelSauverPosition();
    ASSERT_TRUE(BilanAnnuelAllerLigne(position == 1 ? 2 : 1));
    ASSERT_TRUE(BilanAnnuelRestaurerPosition());
    EXPECT_FALSE(BilanAnnuelRestaurerPosition()) << "the stack is empty";
    EXPECT_EQ(BilanAnnuelTexteMatiere(), "Francais");
    EXPECT_EQ(BilanAnnuelTexteProfesseur(), "PREMIER");
    EXPECT_EQ(BilanAnnuelTexteEleve(), "A");
    EXPECT_EQ(BilanAnnuelTexteClasse(), "3A");
    EXPECT_EQ(BilanAnnuelTexteMoyenneEleve(1), NoteEnTexte(EmN(13, 83), true, false));
    EXPECT_EQ(BilanAnnuelTexteMoyenneGeneraleBasse(1), NoteEnTexte(EmN(11, 14), true, false));
    EXPECT_EQ(BilanAnnuelTexteMoyenneEleve(5), "");
    EXPECT_EQ(BilanAnnuelTexteRegroupement(), "") << "no grouping";
    EXPECT_FALSE(BilanAnnuelAllerLigne(4));
    BilanAnnuelLiberer();
    EXPECT_EQ(BilanAnnuelTexteMatiere(), "");
    EXPECT_EQ(BilanAnnuelTexteEleve(), "");
}

// Music: B and C share rank 1, A is third; D, without a mark, has no rank and his row shows only
// when services without marks are shown. C never joined the Latin group: never shown. A pupil
// change gives what a full build for that pupil gives, the class's figures kept.
TEST_F(BilanAnnuel, ExAequoLignesMasqueesEtChangementDEleve) {
    const uint32_t mus = BaMusique();
    OptionsBilanAnnuel = 0x13;
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        bool SansNotes;
        int32_t Rang;
        uint8_t MusiqueAffichee, LatinAffiche;
    } cas[] = {
        {"A", A, true, 3, 1, 1},
        {"B", B, true, 1, 1, 1},
        {"C", C, true, 1, 1, 0},
        {"C, services without marks hidden", C, false, 1, 1, 0},
        {"D", D, true, 0, 1, 0},
        {"D, services without marks hidden", D, false, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        AfficherServicesSansNotes = c.SansNotes;
        BilanAnnuelCalculer(classe, A);
        BilanAnnuelActualiser(classe, c.Eleve);
        const std::vector<LigneBilanAnnuel> change = ContexteBilanAnnuel.Table;
        const auto general = ContexteBilanAnnuel.MoyennesEleve;
        const uint32_t rangGeneral = ContexteBilanAnnuel.RangGeneral;
        ASSERT_NE(BaLigne(mus), nullptr);
        EXPECT_EQ(BaLigne(mus)->Rang, c.Rang);
        EXPECT_EQ(BaLigne(mus)->Affiche, c.MusiqueAffichee);
        EXPECT_EQ(BaLigne(LAT)->Affiche, c.LatinAffiche);

        BilanAnnuelCalculer(classe, c.Eleve);
        ASSERT_EQ(change.size(), ContexteBilanAnnuel.Table.size());
        for (size_t i = 0; i < change.size(); ++i) {
            const LigneBilanAnnuel& x = change[i];
            const LigneBilanAnnuel& y = ContexteBilanAnnuel.Table[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(x.Service, y.Service);
            EXPECT_EQ(x.Affiche, y.Affiche);
            EXPECT_EQ(BaMoyennes(x.MoyennesEleve), BaMoyennes(y.MoyennesEleve));
            EXPECT_EQ(BaMoyennes(x.MoyennesClasse), BaMoyennes(y.MoyennesClasse));
            EXPECT_EQ(x.Rang, y.Rang);
        }
        EXPECT_EQ(BaMoyennes(general), BaMoyennes(ContexteBilanAnnuel.MoyennesEleve));
        EXPECT_EQ(rangGeneral, ContexteBilanAnnuel.RangGeneral);
    }
}

TEST_F(BilanAnnuel, NumerosDansLesRegroupements) {
    BilanAnnuelLiberer();
    ContexteBilanAnnuel.TableCreee = true;
    struct Cas {
        int32_t Ordre1, Ordre2, Regroupement;
        uint8_t Affiche;
        int32_t Numero;
    } cas[] = {
        {1, 1, 5, 1, 1}, {1, 2, 0, 1, 0}, {1, 3, 5, 1, 2},
        // A new first key restarts at 1; a hidden row takes no number.
        {2, 1, 0, 1, 0}, {3, 1, 7, 1, 1}, {3, 2, 7, 0, 0}, {3, 3, 7, 1, 2},
    };
    // Given in another order than the grouping order.
    for (int i = int(std::size(cas)) - 1; i >= 0; --i) {
        LigneBilanAnnuel l;
        l.Service = uint32_t(i + 1);
        l.Ordre1 = cas[i].Ordre1;
        l.Ordre2 = cas[i].Ordre2;
        l.PositionRegroupement = cas[i].Regroupement;
        l.Affiche = cas[i].Affiche;
        l.NumeroDansRegroupement = 99;
        ContexteBilanAnnuel.Table.push_back(l);
    }
    BilanAnnuelNumeroterRegroupements();
    for (const LigneBilanAnnuel& l : ContexteBilanAnnuel.Table) {
        SCOPED_TRACE(l.Service);
        EXPECT_EQ(l.NumeroDansRegroupement, cas[l.Service - 1].Numero);
    }
    EXPECT_EQ(BilanAnnuelNombreServicesRegroupement(3), 2u);
    EXPECT_EQ(BilanAnnuelNombreServicesRegroupement(4), 0u);
}

// P2, neither head teacher nor allowed to read the others' appraisals, sees P1's French appraisal
// as stars and his Latin one in clear; the appraisal is wrapped to the column.
TEST_F(BilanAnnuel, AppreciationsCoupeesEtMasquees) {
    ASSERT_TRUE(NiveauxCreer("NIVEAU DU BILAN", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, niveau, FR, "Bon travail sur toute l'annee"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaLAT, niveau, LAT, "Latin solide."));
    BilanAnnuelLargeurAppreciation = 12;
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    BilanAnnuelActualiser(classe, A);
    EXPECT_TRUE(ContexteBilanAnnuel.MasquerAutresProfesseurs);
    std::vector<std::string> fr, lat;
    for (uint32_t p = 1; p <= BilanAnnuelNombreLignes(); ++p) {
        ASSERT_TRUE(BilanAnnuelAllerLigne(p));
        std::vector<std::string>* v = BilanAnnuelLigneCourante()->Service == FR ? &fr
                                      : BilanAnnuelLigneCourante()->Service == LAT ? &lat
                                                                                    : nullptr;
        if (!v) continue;
        EXPECT_EQ(BilanAnnuelLigneCourante()->NombreLignes, 3);
        for (int i = 1; i <= 3; ++i) v->push_back(BilanAnnuelTexteLigneAppreciation(i));
    }
    EXPECT_EQ(fr, (std::vector<std::string>{"***********", "*********", "*******"}));
    EXPECT_EQ(lat, (std::vector<std::string>{"Latin", "solide.", ""}));
    BilanAnnuelLargeurAppreciation = 40;
}

TEST_F(BilanAnnuel, OptionsDansLesParametresUtilisateur) {
    OptionsBilanAnnuel = 0x15;
    AfficherServicesSansNotes = false;
    const std::string octets = EcrireParametresUtilisateurOctets();
    ParametresUtilisateurParDefautTous();
    EXPECT_EQ(OptionsBilanAnnuel, 0);
    EXPECT_TRUE(AfficherServicesSansNotes);
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    EXPECT_EQ(OptionsBilanAnnuel, 0x15);
    EXPECT_FALSE(AfficherServicesSansNotes);
}

// A review's figures, all of them, to compare two ways of computing it.
struct BaFigures {
    std::vector<std::string> Lignes;
    std::string Generales;
    uint32_t RangGeneral = 0;
};
BaFigures BaReleverFigures() {
    const auto texte = [](const std::array<TNote, 4>& a) {
        return EmTexte(a[0]) + " " + EmTexte(a[1]) + " " + EmTexte(a[2]) + " " + EmTexte(a[3]);
    };
    BaFigures f;
    for (const LigneBilanAnnuel& l : ContexteBilanAnnuel.Table)
        f.Lignes.push_back(std::to_string(l.Service) + " shown " + std::to_string(l.Affiche) + " pupil " +
                           texte(l.MoyennesEleve) + " class " + texte(l.MoyennesClasse) + " rank " +
                           std::to_string(l.Rang) + " lines " + std::to_string(l.NombreLignes));
    f.Generales = texte(ContexteBilanAnnuel.MoyennesEleve) + " | " + texte(ContexteBilanAnnuel.MoyennesClasse) + " | " +
                  texte(ContexteBilanAnnuel.MoyennesHautes) + " | " + texte(ContexteBilanAnnuel.MoyennesBasses);
    f.RangGeneral = ContexteBilanAnnuel.RangGeneral;
    return f;
}

// A run over the class keeps the class's figures and rank lists: each pupil's review, in either
// order and twice over, is the one computed for him alone (Music: B and C tie first, A third, D
// without a mark unranked).
TEST_F(BilanAnnuel, ReleveDeClasseGardeeCommeUnParUn) {
    const uint32_t mus = BaMusique();
    OptionsBilanAnnuel = 0x1F;
    ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        int32_t RangMusique;
        BaFigures Seul;
    } cas[] = {{"A", A, 3, {}}, {"B", B, 1, {}}, {"C", C, 1, {}}, {"D", D, 0, {}}};
    for (Cas& c : cas) {
        BilanAnnuelLiberer();
        BilanAnnuelCalculer(classe, c.Eleve);
        c.Seul = BaReleverFigures();
        ASSERT_NE(BaLigne(mus), nullptr);
        EXPECT_EQ(BaLigne(mus)->Rang, c.RangMusique) << c.Nom;
    }
    const auto comparer = [](const Cas& c) {
        SCOPED_TRACE(c.Nom);
        const BaFigures f = BaReleverFigures();
        EXPECT_EQ(f.Lignes, c.Seul.Lignes);
        EXPECT_EQ(f.Generales, c.Seul.Generales);
        EXPECT_EQ(f.RangGeneral, c.Seul.RangGeneral);
    };
    BilanAnnuelLiberer();
    GardeBilansAnnuelsClasse garde;
    for (const Cas& c : cas) {
        BilanAnnuelActualiser(classe, c.Eleve);
        comparer(c);
    }
    for (int i = int(std::size(cas)) - 1; i >= 0; --i) {
        BilanAnnuelActualiser(classe, cas[i].Eleve);
        comparer(cas[i]);
    }
}

// What a run keeps is dropped when asked, when the review is rebuilt and with the guard: a Music
// test that puts A first is then seen.
TEST_F(BilanAnnuel, FiguresGardeesOubliees) {
    const uint32_t mus = BaMusique();
    OptionsBilanAnnuel = 0x13;
    ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
    const auto rangA = [&] {
        BilanAnnuelActualiser(classe, A);
        return BaLigne(mus) ? BaLigne(mus)->Rang : -1;
    };
    {
        GardeBilansAnnuelsClasse garde;
        EXPECT_EQ(rangA(), 3);
        Noter(Test(mus, 2, essai::kEmT2), {EmN(20), EmN(0), EmN(0), essai::kEmRien});
        EXPECT_EQ(rangA(), 3) << "kept for the run";
        BilanAnnuelOublierFiguresClasse();
        EXPECT_EQ(rangA(), 1);
        Noter(Test(mus, 2, essai::kEmT2, EmN(4)), {EmN(0), EmN(20), EmN(20), essai::kEmRien});
        BilanAnnuelLiberer();
        EXPECT_EQ(rangA(), 3) << "a rebuilt review";
        Noter(Test(mus, 2, essai::kEmT2, EmN(16)), {EmN(20), EmN(0), EmN(0), essai::kEmRien});
    }
    EXPECT_EQ(rangA(), 1) << "the guard gone";
}

} // namespace
