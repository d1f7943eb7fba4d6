// The results by teacher over the averages' school of the marks tests (tests/marks/EcoleMoyennes.h),
// with a second class of the same level: every value of a row must be the marks model's class
// average restricted to the teacher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "tables/notes/ResultatsProfesseurs.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::EmTexte;
using essai::kEmRien;

// 3A and 3B of level TROISIEME, 3C without pupils. P1 teaches French in 3A and 3B and maths in 3A;
// P2 Latin in 3A; P3 maths in 3B; P4 French in 3C, where nobody has a mark; P5 maths in 3C. P3's
// and P5's names differ only past the 20 characters a row's label keeps.
class ResultatsProfesseursEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
        niveau = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        for (const char* nom : {"3B", "3C"}) {
            ASSERT_TRUE(CreerClasse(nom));
            const uint32_t c = NumeroCourant(UniteClasses());
            ASSERT_TRUE(ModifierGenreNotationClasseParHandle(c, 1));
            CreerRelationsPeriodeClassePourClasse(c);
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c));
            ASSERT_TRUE(ModifierNiveauClasse(niveau));
            (std::string(nom) == "3B" ? classeB : classeC) = c;
        }
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        eleves.push_back(E);
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
        ASSERT_TRUE(CreerProfesseur("LONGUENOMDEFAMILLE", "Annabelle"));
        p3 = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("LONGUENOMDEFAMILLE", "Anne-Sophie"));
        p5 = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("QUATRIEME", "P"));
        p4 = NumeroCourant(UniteProfesseurs());
        uint32_t maths = 0;
        SurEnregistrement(UniteServices(), MA, [&] { maths = ServiceCourant().Matiere; });
        const uint32_t frB = NouveauService(francais, classeB, 0, p1);
        const uint32_t maB = NouveauService(maths, classeB, 0, p3);
        NouveauService(francais, classeC, 0, p4);
        NouveauService(maths, classeC, 0, p5);
        Noter(Test(frB, 1, essai::kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(11)});
        Noter(Test(maB, 1, essai::kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(7, 50)});
        EtatResultatsProfesseursCourant = &etat_;
        EtatTableauResultatsCourant = &etat_.Colonnes;
        ResultatsProfesseurAffiche = true;
    }
    void TearDown() override {
        ResultatsProfesseursLiberer();
        EtatResultatsProfesseursCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
        ResultatsProfesseurAffiche = false;
        essai::EcoleDesMoyennes::TearDown();
    }
    std::vector<TLigneTableauResultats> Colonnes() { return ColonnesTableauResultats(kIndexColonnesAffichage); }
    std::vector<std::string> Libelles(uint32_t index) {
        std::vector<std::string> l;
        for (const LigneProfesseursLue& r : LignesResultatsProfesseurs(index)) l.push_back(r.Ligne.Libelle.Texte());
        return l;
    }
    void Trier(uint32_t colonne) {
        etat_.ColonneTri = colonne;
        ResultatsProfesseursCalculerClesTri();
    }

    TEtatResultatsProfesseurs etat_;
    uint32_t niveau = 0, classeB = 0, classeC = 0, E = 0, p3 = 0, p4 = 0, p5 = 0;
};


// Every row, every column of each selection against the marks model's figures.
TEST_F(ResultatsProfesseursEcole, ChaqueLigneEgaleAuxMoyennesDuModele) {
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Professeurs;
        std::vector<std::string> Lignes; // index 1 order
        std::vector<uint32_t> Ressources;
        size_t Colonnes;
    };
    const Cas cas[] = {
        {"un professeur, ses deux classes", {p1}, {"3A", "3B"}, {classe, classeB}, 2},
        {"un professeur, une classe", {p2}, {"3A"}, {classe}, 1},
        {"plusieurs professeurs", {p1, p2}, {"PREMIER P", "SECOND P"}, {p1, p2}, 3},
        {"homonymes", {p3, p5}, {"LONGUENOMDEFAMILLE A", "LONGUENOMDEFAMILLE A"}, {p3, p5}, 1},
    };
    const ContexteCalcul k = ContexteCalculAffiche();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ResultatsProfesseursConstruire(c.Professeurs, true);
        EXPECT_EQ(etat_.UnProfesseur, c.Professeurs.size() == 1);
        const std::vector<TLigneTableauResultats> colonnes = Colonnes();
        ASSERT_EQ(colonnes.size(), c.Colonnes);
        const std::vector<LigneProfesseursLue> lignes = LignesResultatsProfesseurs(kIndexProfesseursLibelle);
        ASSERT_EQ(Libelles(kIndexProfesseursLibelle), c.Lignes);
        TListeNotes moyennes;
        ListeNotesInitialiser(moyennes);
        uint32_t chiffrees = 0;
        for (size_t i = 0; i < lignes.size(); ++i) {
            const LigneProfesseursLue& l = lignes[i];
            SCOPED_TRACE(l.Ligne.Libelle.Texte());
            EXPECT_EQ(l.Ligne.Ressource, c.Ressources[i]);
            ASSERT_EQ(l.MoyennesColonnes.Nombre, colonnes.size());
            TNote b = 0, t = 0, attendue = 0;
            uint32_t rang = 0;
            for (size_t j = 0; j < colonnes.size(); ++j) {
                if (etat_.UnProfesseur) {
                    SurEnregistrement(UniteClasses(), l.Ligne.Ressource,
                                      [&] { CalculerMoyennesClasseMatiere(k, colonnes[j].MetaMatiere, c.Professeurs[0], b, t, attendue); });
                } else {
                    SurEnregistrement(UniteNiveaux(), niveau,
                                      [&] { CalculerMoyennesClassesMatiere(k, colonnes[j].MetaMatiere, l.Ligne.Ressource, b, t, attendue); });
                }
                EXPECT_EQ(EmTexte(l.MoyennesColonnes.Notes[j]), EmTexte(attendue)) << "colonne " << j;
                chiffrees += NoteEstNumerique(attendue);
            }
            if (etat_.UnProfesseur) {
                SurEnregistrement(UniteClasses(), l.Ligne.Ressource, [&] { CalculerMoyennesGeneralesClasse(k, c.Professeurs[0], 0, b, rang, t, attendue); });
                EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(attendue));
            } else {
                EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(ListeNotesCalculerMoyenne(l.MoyennesColonnes, false, kNoteUn, kNoteUn, 0, kNoteVingt)));
            }
            ListeNotesAjouter(l.Ligne.Moyenne, kNoteUn, false, false, false, kNoteVingt, false, moyennes);
        }
        EXPECT_GE(chiffrees, 1u);
        EXPECT_EQ(EmTexte(etat_.MoyenneGenerale), EmTexte(ListeNotesCalculerMoyenne(moyennes, false, kNoteUn, kNoteUn, 0, kNoteVingt)));
    }
}

// By hand: P1's French in 3B is E's 11.00 and his maths there is missing (no such service).
TEST_F(ResultatsProfesseursEcole, ServiceAbsentEtValeursALaMain) {
    ResultatsProfesseursConstruire({p1}, true);
    const std::vector<TLigneTableauResultats> colonnes = Colonnes();
    ASSERT_EQ(colonnes.size(), 2u);
    const std::vector<LigneProfesseursLue> lignes = LignesResultatsProfesseurs(kIndexProfesseursLibelle);
    ASSERT_EQ(lignes.size(), 2u);
    const LigneProfesseursLue& b = lignes[1];
    for (size_t j = 0; j < colonnes.size(); ++j)
        EXPECT_EQ(EmTexte(b.MoyennesColonnes.Notes[j]), colonnes[j].MetaMatiere == metaFR ? "11.00" : EmTexte(kNoteSansValeurEncore));
    EXPECT_EQ(EmTexte(b.Ligne.Moyenne), "11.00");
    // the column's average is the plain mean of the rows' numeric values
    for (size_t j = 0; j < colonnes.size(); ++j) {
        TListeNotes l;
        ListeNotesInitialiser(l);
        for (const LigneProfesseursLue& r : lignes) ListeNotesAjouter(r.MoyennesColonnes.Notes[j], kNoteUn, false, false, false, kNoteVingt, false, l);
        EXPECT_EQ(EmTexte(colonnes[j].MoyenneAnnee), EmTexte(ListeNotesCalculerMoyenne(l, false, kNoteUn, kNoteUn, 0, kNoteVingt)));
    }
}

// Sorting, best first: on the averages column every non-numeric value after the numbers; on a
// subject column an empty value (a service without marks) first and a missing one (no such service)
// last; the names column in name order.
TEST_F(ResultatsProfesseursEcole, TriMoyennesEtColonnesDeMatiere) {
    // P3's maths in 3C too, where nobody has a mark: his 3C row's maths is empty
    uint32_t maths = 0;
    SurEnregistrement(UniteServices(), MA, [&] { maths = ServiceCourant().Matiere; });
    NouveauService(maths, classeC, 0, p3);
    const auto colonneDe = [this](uint32_t meta) {
        const std::vector<TLigneTableauResultats> colonnes = Colonnes();
        for (size_t j = 0; j < colonnes.size(); ++j)
            if (colonnes[j].MetaMatiere == meta) return kTriProfesseursPremiereColonne + uint32_t(j);
        return 0u;
    };
    ResultatsProfesseursConstruire({p3}, true);
    const uint32_t mathsP3 = colonneDe(metaMA);
    ResultatsProfesseursConstruire({p1}, true);
    const uint32_t mathsP1 = colonneDe(metaMA);
    ASSERT_NE(mathsP3, 0u);
    ASSERT_NE(mathsP1, 0u);
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Professeurs;
        uint32_t Colonne;
        std::vector<uint32_t> Ordre;
    };
    const Cas cas[] = {
        {"noms", {p4, p2, p1}, kTriProfesseursNoms, {p1, p4, p2}},
        {"moyennes, la vide en dernier", {p4, p1}, kTriProfesseursMoyenne, {p1, p4}},
        {"homonymes par moyenne", {p5, p3}, kTriProfesseursMoyenne, {p3, p5}},
        {"les classes d'un professeur par moyenne", {p1}, kTriProfesseursMoyenne, {classe, classeB}},
        // P3's maths: 7.50 in 3B, empty in 3C, which comes first
        {"colonne de matiere, la vide d'abord", {p3}, mathsP3, {classeC, classeB}},
        // P1 has no maths in 3B: missing, last
        {"colonne de matiere, l'absente en dernier", {p1}, mathsP1, {classe, classeB}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ResultatsProfesseursConstruire(c.Professeurs, true);
        Trier(c.Colonne);
        std::vector<uint32_t> ordre;
        for (const LigneProfesseursLue& l : LignesResultatsProfesseurs(kIndexProfesseursTri)) ordre.push_back(l.Ligne.Ressource);
        EXPECT_EQ(ordre, c.Ordre);
    }
    // every column: the numbers in decreasing order, the other values where their column puts them
    ResultatsProfesseursConstruire({p1, p2, p3, p4, p5}, true);
    const size_t n = Colonnes().size();
    for (uint32_t colonne = kTriProfesseursMoyenne; colonne < kTriProfesseursPremiereColonne + n; ++colonne) {
        SCOPED_TRACE("colonne " + std::to_string(colonne));
        Trier(colonne);
        const bool moyennes = colonne == kTriProfesseursMoyenne;
        // 0 before the numbers, 1 the numbers, 2 after them
        int groupe = 0;
        TNote precedente = 0xFFFF;
        for (const LigneProfesseursLue& l : LignesResultatsProfesseurs(kIndexProfesseursTri)) {
            const TNote v = moyennes ? l.Ligne.Moyenne : l.MoyennesColonnes.Notes[colonne - kTriProfesseursPremiereColonne];
            const int g = NoteEstNumerique(v) ? 1 : moyennes || v == kNoteSansValeurEncore ? 2 : 0;
            EXPECT_GE(g, groupe) << EmTexte(v);
            groupe = g;
            if (g != 1) continue;
            EXPECT_LE(v, precedente);
            precedente = v;
        }
    }
}

// One teacher: a class where nobody has a mark gives a row with no average, sorted last; the
// homonyms' two rows stay two.
TEST_F(ResultatsProfesseursEcole, ClasseSansNoteEtAucunProfesseur) {
    ResultatsProfesseursConstruire({p4}, true);
    const std::vector<LigneProfesseursLue> lignes = LignesResultatsProfesseurs(kIndexProfesseursLibelle);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_FALSE(NoteEstNumerique(lignes[0].Ligne.Moyenne));
    ResultatsProfesseursConstruire({}, true);
    EXPECT_EQ(etat_.Lignes, nullptr);
    EXPECT_EQ(etat_.Colonnes.Table, nullptr);
    EXPECT_TRUE(etat_.UnProfesseur);
    EXPECT_EQ(etat_.Professeur, 0u);
    EXPECT_EQ(etat_.MoyenneGenerale, 0);
}

} // namespace
