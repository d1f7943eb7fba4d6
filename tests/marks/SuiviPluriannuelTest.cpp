// The multi-year follow-up's table built from a small history made by hand (2023 and 2024) and the
// averages school's current year (2025): the five kinds, the years shown, a repeating pupil with
// only his last year kept, a pupil without history years of his own, and the calculation context
// the screens show left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "tables/notes/TvlAffNoteHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace {
using namespace tvl;
using essai::EmN;
using essai::EmTexte;
using essai::kEmRien;

constexpr TNote kVide = kNoteSansValeur;

class SuiviPluriannuel : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        niveau3 = Niveau("3EME"), niveau4 = Niveau("4EME"), niveau5 = Niveau("5EME"), niveau6 = Niveau("6EME");
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        // a class named after its level may have it already
        if (LireNiveauClasse(classe) != niveau3) {
            ASSERT_TRUE(ModifierNiveauClasse(niveau3));
        }
        c4A = ClasseHistorique("4A", niveau4);
        c5A = ClasseHistorique("5A", niveau5);
        c6A = ClasseHistorique("6A", niveau6);
        // A: 5A in 2023, 4A in 2024; B: 6A in 2023, 4A in 2024; C repeated 4A (2023, 2024).
        Ligne(2023, A, metaFR, p1, c5A, niveau5, EmN(12), EmN(11));
        Ligne(2023, A, metaMA, p1, c5A, niveau5, EmN(14), EmN(10));
        Ligne(2024, A, metaFR, p1, c4A, niveau4, EmN(13), EmN(12));
        Ligne(2024, A, metaMA, p2, c4A, niveau4, EmN(15), EmN(9));
        Ligne(2023, B, metaFR, p1, c6A, niveau6, EmN(14), EmN(13));
        Ligne(2024, B, metaFR, p1, c4A, niveau4, EmN(10), EmN(12));
        Ligne(2023, C, metaFR, p2, c4A, niveau4, EmN(8), EmN(10));
        Ligne(2024, C, metaFR, p1, c4A, niveau4, EmN(9), EmN(12));
        ASSERT_EQ(HistoriquesCompterAnnees(), 2u);
        SuiviPluriannuelCourant = &contexte;
    }
    void TearDown() override {
        SuiviPluriannuelCourant = nullptr;
        essai::EcoleDesMoyennes::TearDown();
    }

    // the standard levels may be there already
    static uint32_t Niveau(const std::string& nom) {
        if (const uint32_t n = NiveauParLibelle(nom)) return n;
        EXPECT_TRUE(NiveauxCreer(nom, true));
        return NumeroCourant(UniteNiveaux());
    }
    static uint32_t ClasseHistorique(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        if (LireNiveauClasse(NumeroCourant(UniteClasses())) != niveau) {
            EXPECT_TRUE(ModifierNiveauClasse(niveau));
        }
        EXPECT_TRUE(ModifierHistoriqueClasse(true));
        return NumeroCourant(UniteClasses());
    }
    static void Ligne(uint32_t annee, uint32_t eleve, uint32_t meta, uint32_t prof, uint32_t classe, uint32_t niveau, TNote eleveMoy,
                      TNote classeMoy) {
        LigneHistorique l;
        l.Annee = annee;
        l.Eleve = eleve;
        l.MetaMatiere = meta;
        l.Professeur = prof;
        l.Classe = classe;
        l.Niveau = niveau;
        l.MoyenneEleve = eleveMoy;
        l.MoyenneClasse = classeMoy;
        HistoriqueAjouterLigne(l);
    }
    void Construire(uint8_t type, uint32_t sujet, bool niveau = false) {
        contexte.Sujet = sujet;
        contexte.NiveauChoisi = niveau;
        SuiviPluriannuelConstruire(type);
    }
    const LigneSuiviPluriannuel* Rangee(uint32_t enregistrement, bool tete = false, uint32_t parent = 0) const {
        for (const auto& [cle, l] : contexte.Lignes)
            if (l.Enregistrement == enregistrement && bool(l.Tete) == tete && (tete || parent == 0 || l.Parent == parent)) return &l;
        return nullptr;
    }
    static TNote EleveAnnee(uint32_t eleve, uint32_t meta) {
        ContexteCalcul k;
        k.Mode = 1;
        k.Periodes.GenreAffiche = 0;
        TNote b = kNoteSansValeurEncore, p = kNoteSansValeurEncore, t = kNoteSansValeurEncore;
        SurEnregistrement(UniteEleves(), eleve, [&] { CalculerMoyennesEleveMatiereAnnee(k, meta, 0, 0, b, p, t); });
        return p;
    }

    ContexteSuiviPluriannuel contexte;
    uint32_t niveau3 = 0, niveau4 = 0, niveau5 = 0, niveau6 = 0, c4A = 0, c5A = 0, c6A = 0;
};

std::string Texte(const std::vector<TNote>& v) {
    std::string s;
    for (TNote n : v) s += (s.empty() ? "" : " ") + (n == kVide ? std::string("-") : EmTexte(n));
    return s;
}

// One case per kind: the years shown, and for each expected row its values by year.
TEST_F(SuiviPluriannuel, LesCinqGenres) {
    const TNote aFR = EleveAnnee(A, metaFR);
    ASSERT_TRUE(NoteEstNumerique(aFR));
    // 4EME's French in 2024: A 13.00, B 10.00, C 9.00
    const TNote m4 = MoyenneSuiviPluriannuel({EmN(13), EmN(10), EmN(9)});
    EXPECT_EQ(m4, EmN(10, 67));
    struct Attendue {
        uint32_t Enregistrement;
        bool Tete;
        uint32_t Parent;
        std::vector<TNote> Moyennes;
    };
    struct Cas {
        const char* Nom;
        uint8_t Type;
        uint32_t Sujet;
        bool Niveau;
        std::vector<uint32_t> Annees;
        std::vector<Attendue> Lignes;
        size_t NombreLignes;
    };
    const std::vector<Cas> cas = {
        {"pupil A", kSuiviPluriEleve, A, false, {2023, 2024, 2025},
         {{metaFR, false, 0, {EmN(12), EmN(13), aFR}}, {metaMA, false, 0, {EmN(14), EmN(15), EleveAnnee(A, metaMA)}}}, 3},
        {"historical class 4A", kSuiviPluriClasseOuNiveau, c4A, false, {2023, 2024}, {{metaFR, false, 0, {EmN(10), EmN(12)}}, {metaMA, false, 0, {kVide, EmN(9)}}}, 2},
        // no class of 4EME this year: the current year has no value and goes
        {"level 4EME", kSuiviPluriClasseOuNiveau, niveau4, true, {2023, 2024}, {{metaFR, false, 0, {EmN(8), m4}}, {metaMA, false, 0, {kVide, EmN(15)}}}, 2},
        // 2023: French 12.00 in 5EME and 14.00 in 6EME, the head row 13.00
        {"teacher P1", kSuiviPluriProfesseur, p1, false, {2023, 2024, 2025},
         {{niveau5, false, metaFR, {EmN(12), kVide, kVide}}, {niveau6, false, metaFR, {EmN(14), kVide, kVide}},
          {niveau4, false, metaFR, {kVide, m4, kVide}}},
         0},
        {"former pupil C", kSuiviPluriAncienEleve, C, false, {2023, 2024, 2025}, {{metaFR, false, 0, {EmN(8), EmN(9), EleveAnnee(C, metaFR)}}}, 0},
        // D came in T2: no annual average, the current year goes
        {"pupil D", kSuiviPluriEleve, D, false, {}, {}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Construire(c.Type, c.Sujet, c.Niveau);
        EXPECT_EQ(contexte.Annees, c.Annees);
        if (c.NombreLignes) {
            EXPECT_EQ(contexte.Lignes.size(), c.NombreLignes);
        }
        for (const Attendue& a : c.Lignes) {
            const LigneSuiviPluriannuel* l = Rangee(a.Enregistrement, a.Tete, a.Parent);
            ASSERT_NE(l, nullptr) << a.Enregistrement;
            if (c.Type == kSuiviPluriProfesseur && !a.Tete) {
                // the current year of a sub-row is the level's live value: compared on past years only
                EXPECT_EQ(std::vector<TNote>(l->Moyennes.begin(), l->Moyennes.begin() + 2),
                          std::vector<TNote>(a.Moyennes.begin(), a.Moyennes.begin() + 2))
                    << Texte(l->Moyennes);
            } else {
                EXPECT_EQ(l->Moyennes, a.Moyennes) << Texte(l->Moyennes) << " / " << Texte(a.Moyennes);
            }
        }
        EXPECT_EQ(contexte.MoyennesGenerales.size(), contexte.Annees.size());
    }
}

TEST_F(SuiviPluriannuel, LaLigneDUnProfesseurEstLaMoyenneDeSesNiveaux) {
    Construire(kSuiviPluriProfesseur, p1);
    const LigneSuiviPluriannuel* tete = Rangee(metaFR, true);
    ASSERT_NE(tete, nullptr);
    ASSERT_EQ(contexte.Annees.front(), 2023u);
    EXPECT_EQ(tete->Moyennes.front(), EmN(13)) << "12.00 in 5EME, 14.00 in 6EME";
    const LigneSuiviPluriannuel* cinquieme = Rangee(niveau5, false, metaFR);
    ASSERT_NE(cinquieme, nullptr);
    EXPECT_EQ(cinquieme->ParAnnee.front(), 1u) << "one class of 5EME";
    // the teacher kind's general average reads its head rows only
    std::vector<TNote> tetes2023;
    for (const auto& [cle, l] : contexte.Lignes)
        if (l.Tete) tetes2023.push_back(l.Moyennes.front());
    EXPECT_EQ(contexte.MoyennesGenerales.front(), MoyenneSuiviPluriannuel(tetes2023));
    // this year: P1 teaches French and maths in 3A (3EME)
    ASSERT_EQ(contexte.Annees.back(), 2025u);
    const LigneSuiviPluriannuel* troisieme = Rangee(niveau3, false, metaFR);
    ASSERT_NE(troisieme, nullptr);
    EXPECT_TRUE(NoteEstNumerique(troisieme->Moyennes.back()));
    EXPECT_EQ(troisieme->ParAnnee.back(), 1u);
}

TEST_F(SuiviPluriannuel, AnneesMontreesSelonLeReglage) {
    const struct {
        int32_t Annees;
        std::vector<uint32_t> Attendues;
    } cas[] = {{0, {2023, 2024, 2025}}, {3, {2023, 2024, 2025}}, {2, {2024, 2025}}, {1, {2025}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Annees);
        contexte.Reglages.AnneesEleves = c.Annees;
        Construire(kSuiviPluriEleve, A);
        EXPECT_EQ(contexte.Annees, c.Attendues);
        for (const auto& [cle, l] : contexte.Lignes) {
            EXPECT_EQ(l.Moyennes.size(), c.Attendues.size());
            EXPECT_EQ(l.MoyennesClasse.size(), c.Attendues.size());
        }
    }
}

// C repeated 4EME (2023 and 2024) and is in 3EME now; with the last year of a repeated level only,
// 2023 goes. A pupil whose levels all differ keeps every year.
TEST_F(SuiviPluriannuel, RedoublementDerniereAnneeSeule) {
    contexte.Reglages.DerniereAnneeSeule = true;
    Construire(kSuiviPluriEleve, C);
    EXPECT_EQ(contexte.Annees, (std::vector<uint32_t>{2024, 2025}));
    EXPECT_EQ(LireNiveauEleveAnnee(2024), "4EME");
    EXPECT_EQ(LireNiveauEleveAnnee(2025), "3EME");
    EXPECT_EQ(LireClasseEleveAnnee(2023), "4A");
    EXPECT_EQ(LireClasseEleveAnnee(2025), "3A");
    Construire(kSuiviPluriEleve, A);
    EXPECT_EQ(contexte.Annees, (std::vector<uint32_t>{2023, 2024, 2025}));
    contexte.Reglages.DerniereAnneeSeule = false;
    Construire(kSuiviPluriEleve, C);
    EXPECT_EQ(contexte.Annees, (std::vector<uint32_t>{2023, 2024, 2025}));
}

// A pupil kept only by the history shows only history years; a pupil of the year without any
// average this year loses the current year.
TEST_F(SuiviPluriannuel, SansAnneeCourante) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("PARTI");
    e.Historique = 1;
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t parti = NumeroCourant(UniteEleves());
    Ligne(2023, parti, metaFR, p1, c5A, niveau5, EmN(11), EmN(11));
    Ligne(2024, parti, metaMA, p1, c4A, niveau4, EmN(16), EmN(9));
    Construire(kSuiviPluriAncienEleve, parti);
    EXPECT_EQ(contexte.Annees, (std::vector<uint32_t>{2023, 2024}));
    ASSERT_NE(Rangee(metaFR), nullptr);
    EXPECT_EQ(Rangee(metaFR)->Moyennes, (std::vector<TNote>{EmN(11), kVide}));
    EXPECT_EQ(Rangee(metaMA)->Moyennes, (std::vector<TNote>{kVide, EmN(16)}));
    EXPECT_EQ(contexte.MoyennesGenerales, (std::vector<TNote>{EmN(11), EmN(16)}));
    EXPECT_EQ(contexte.MoyennesGeneralesClasse, (std::vector<TNote>{EmN(11), EmN(9)}));

    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("NOUVEAU");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t nouveau = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, nouveau, 45900, 46200));
    Ligne(2024, nouveau, metaFR, p1, c4A, niveau4, EmN(10), EmN(12));
    Construire(kSuiviPluriEleve, nouveau);
    EXPECT_EQ(contexte.Annees, (std::vector<uint32_t>{2024}));
    ASSERT_EQ(contexte.Lignes.size(), 1u);
    EXPECT_EQ(contexte.Lignes.begin()->second.Moyennes, (std::vector<TNote>{EmN(10)}));
}

// Reference subjects without display order each keep their own row (they would share the key -1),
// after the ordered ones; one not shown in the history has none.
TEST_F(SuiviPluriannuel, MatieresSansOrdreEtMasquees) {
    Construire(kSuiviPluriEleve, A);
    EXPECT_NE(Rangee(metaFR), nullptr);
    EXPECT_NE(Rangee(metaMA), nullptr);
    EXPECT_NE(Rangee(metaLAT), nullptr);
    ASSERT_TRUE(StockageAllerAuRecord(UniteMetaMatieres().Table(), metaLAT));
    ASSERT_TRUE(MetaMatiereModifierOrdre(1));
    ASSERT_TRUE(StockageAllerAuRecord(UniteMetaMatieres().Table(), metaMA));
    ASSERT_TRUE(MetaMatiereModifierAffichee(false));
    Construire(kSuiviPluriEleve, A);
    ASSERT_FALSE(contexte.Lignes.empty());
    EXPECT_EQ(contexte.Lignes.begin()->second.Enregistrement, metaLAT) << "ordered first";
    EXPECT_EQ(Rangee(metaMA), nullptr);
    EXPECT_NE(Rangee(metaFR), nullptr);
}

// The build computes in the year's context and gives the screens' back; nothing is built without a
// subject or without a current context.
TEST_F(SuiviPluriannuel, ContexteDeCalculRenduEtSujetAbsent) {
    ChoisirPeriodeCalcul(2, 2);
    const uint8_t mode = ModeCalculMoyennes;
    const ContexteCalcul avant = ContexteCalculAffiche();
    Construire(kSuiviPluriEleve, A);
    EXPECT_EQ(ModeCalculMoyennes, mode);
    EXPECT_EQ(ContexteCalculAffiche().Periodes.PeriodeAffichee, avant.Periodes.PeriodeAffichee);
    EXPECT_EQ(ContexteCalculAffiche().Periodes.Selection.DateDebut, avant.Periodes.Selection.DateDebut);
    Construire(kSuiviPluriEleve, 0);
    EXPECT_TRUE(contexte.Lignes.empty());
    EXPECT_TRUE(contexte.Annees.empty());
    SuiviPluriannuelCourant = nullptr;
    SuiviPluriannuelConstruire(kSuiviPluriEleve);
    SuiviPluriannuelInitialiser();
    EXPECT_EQ(SuiviPluriannuelLigneCourante(), nullptr);
}

// The walk makes each row current in key order, stops on True and puts the cursor back.
TEST_F(SuiviPluriannuel, ParcoursDesLignes) {
    Construire(kSuiviPluriMatiere, metaFR);
    ASSERT_GE(contexte.Lignes.size(), 4u);
    struct Vu {
        std::vector<uint32_t> Cles;
        size_t Arret = 0;
    } vu;
    vu.Arret = 3;
    contexte.CleCourante = contexte.Lignes.rbegin()->first;
    EXPECT_TRUE(SuiviPluriannuelParcourir(
        [](void* p) {
            auto& v = *static_cast<Vu*>(p);
            v.Cles.push_back(SuiviPluriannuelLigneCourante()->Cle);
            return v.Cles.size() == v.Arret;
        },
        &vu));
    EXPECT_EQ(vu.Cles.size(), 3u);
    EXPECT_TRUE(std::is_sorted(vu.Cles.begin(), vu.Cles.end()));
    EXPECT_EQ(contexte.CleCourante, contexte.Lignes.rbegin()->first);
    EXPECT_TRUE(SuiviPluriannuelExisteCle(vu.Cles.front()));
    EXPECT_FALSE(SuiviPluriannuelExisteCle(7));
    // reference subject kind: head rows per level, sub-rows per class; 5A's 2023 class average
    const LigneSuiviPluriannuel* cinqA = Rangee(c5A, false, niveau5);
    ASSERT_NE(cinqA, nullptr);
    EXPECT_EQ(cinqA->Moyennes.front(), EmN(11));
    EXPECT_EQ(cinqA->ParAnnee.front(), p1);
    const LigneSuiviPluriannuel* tete = Rangee(niveau5, true);
    ASSERT_NE(tete, nullptr);
    EXPECT_EQ(tete->Moyennes.front(), EmN(11));
}

// A pupil who changed class this year is followed from his class over the year: its name in the
// class header, its average as the class value, his history once.
TEST_F(SuiviPluriannuel, UnEleveQuiAChangeDeClasse) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(autre, 1));
    CreerRelationsPeriodeClassePourClasse(autre);
    const uint32_t fr3b = NouveauService(francais, autre, 0, p1);
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    eleves.push_back(E);
    ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 45900, 45920));
    ASSERT_TRUE(CreerRelationClasseEleve(autre, E, 45921, 46200));
    Noter(Test(fr3b, 1, essai::kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(9)});
    Noter(Test(fr3b, 2, essai::kEmT2), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(13)});
    Noter(Test(fr3b, 3, essai::kEmT3), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(15)});
    Ligne(2024, E, metaFR, p1, c4A, niveau4, EmN(11), EmN(12));
    Construire(kSuiviPluriEleve, E);
    EXPECT_EQ(contexte.Annees, (std::vector<uint32_t>{2024, 2025}));
    EXPECT_EQ(LireClasseEleveAnnee(2025), "3B");
    const LigneSuiviPluriannuel* fr = Rangee(metaFR);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->Moyennes.front(), EmN(11)) << "his 2024 record counted once";
    TNote b = kNoteSansValeurEncore, t = kNoteSansValeurEncore, p = kNoteSansValeurEncore;
    ContexteCalcul k;
    k.Mode = 1;
    k.Periodes.GenreAffiche = 0;
    SurEnregistrement(UniteClasses(), autre, [&] { CalculerMoyennesClasseMatiereAnnee(k, metaFR, 0, b, t, p); });
    EXPECT_EQ(fr->MoyennesClasse.back(), p) << EmTexte(fr->MoyennesClasse.back());
    EXPECT_TRUE(NoteEstNumerique(fr->Moyennes.back()));
}

TEST(CouleursAnneesSuivi, UneTablePriseModulo25) {
    const struct {
        uint32_t Ecart;
        uint32_t Couleur;
    } cas[] = {{0, 0xFF9933}, {1, 0xFFFFCC}, {9, 0x330099}, {10, 0xFF9933}, {19, 0x330099}, {20, 0xFF9933},
               {21, 0xFF99CC}, {24, 0x990066}, {25, 0xFF9933}, {26, 0xFFFFCC}, {49, 0x990066}};
    for (const auto& c : cas) EXPECT_EQ(CouleurAnneeSuivi(2030 - c.Ecart, 2030), c.Couleur) << c.Ecart;
    EXPECT_EQ(CouleurAnneeSuivi(2031, 2030), 0xFF9933u);
}

} // namespace
