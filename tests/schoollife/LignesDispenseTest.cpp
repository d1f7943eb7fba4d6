// The exemption rows over the fixture timetable: which exemptions a recap of classes or groups lists
// and with which class, the hours counted inside the range against those of the whole exemption,
// the sort keys of each column, and the subjects the exemption dialog offers to a set of pupils.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "schoollife/exemption/LignesDispense.h"
#include "schoollife/exemption/SaisieDispense.h"
#include "tables/EssaiCours.h"
#include "tables/viescolaire/TvlDispense.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class LignesDispenseEssai : public essai::EssaiEmploiDuTemps {
protected:
    void TearDown() override {
        LignesDispenseLiberer();
        EssaiEmploiDuTemps::TearDown();
    }
    static uint32_t Exemption(uint32_t eleve, uint32_t matiere, double debut, double fin, const char* commentaire = "") {
        EXPECT_TRUE(DispenseCreer(eleve, matiere, commentaire, debut, fin));
        return StockageNumeroRecordCourant(UniteDispenses().Table());
    }
    static std::vector<LigneDispense> Lignes() {
        std::vector<LigneDispense> v;
        for (uint32_t i = 1; i <= LignesDispenseNombre(); ++i)
            if (const auto l = LigneDispenseALaPosition(i)) v.push_back(*l);
        return v;
    }
    static std::vector<uint32_t> Ordre() {
        std::vector<uint32_t> v;
        for (const LigneDispense& l : Lignes()) v.push_back(l.Dispense);
        return v;
    }
    static const LigneDispense* De(const std::vector<LigneDispense>& lignes, uint32_t dispense) {
        for (const LigneDispense& l : lignes)
            if (l.Dispense == dispense) return &l;
        return nullptr;
    }
};

// ALICE's maths (Tuesday, Wednesday with G1, Thursday; Thursday 17 September cancelled) from Tuesday
// 1 September to Friday 18 September, the range from Monday 7 to Wednesday 30 September: weeks 2 and
// 3 inside it, 3 + 2 places; the whole exemption adds week 1's three.
TEST_F(LignesDispenseEssai, HeuresDansLaPeriodeOuSurToute) {
    const uint32_t maths = Exemption(e.alice, e.maths, Q::Jour(1), Q::Jour(18), "genou");
    const uint32_t dehors = Exemption(e.alice, e.francais, Q::Jour(1, 10), Q::Jour(9, 10));
    LignesDispenseConstruireRecap(false, {e.sixieme}, Q::Jour(7), Q::Jour(30));
    std::vector<LigneDispense> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 1u) << "the October exemption lies outside the range";
    EXPECT_EQ(lignes[0].Dispense, maths);
    EXPECT_EQ(lignes[0].Places, 5u);
    EXPECT_EQ(lignes[0].Classe, "6A");
    EXPECT_EQ(lignes[0].Matiere, "MATHS");
    EXPECT_EQ(lignes[0].Commentaire, "genou");
    EXPECT_NE(lignes[0].Dates.find("01/09/2026"), std::string::npos) << lignes[0].Dates;
    EXPECT_NE(lignes[0].Dates.find("18/09/2026"), std::string::npos) << lignes[0].Dates;

    LignesDispenseConstruireEleves({e.alice});
    lignes = Lignes();
    ASSERT_EQ(lignes.size(), 2u);
    ASSERT_NE(De(lignes, maths), nullptr);
    EXPECT_EQ(De(lignes, maths)->Places, 8u);
    EXPECT_EQ(LignesDispenseTotalPlaces(), De(lignes, maths)->Places + De(lignes, dehors)->Places);
}

// CLARA leaves 6A for 5B on Wednesday 7 October: a recap of both classes over weeks 6 and 7 lists
// her exemption once, with the class walked first; a recap of a group she joined gives her class on
// the range's first day.
TEST_F(LignesDispenseEssai, UneLigneParDispenseEtClasseDeLaLigne) {
    const uint32_t clara = Exemption(e.clara, e.maths, Q::Jour(5, 10), Q::Jour(16, 10));
    ASSERT_TRUE(GroupeAjouterEleve(e.clara, e.latin, Q::Jour(1), Q::Jour(4, 7)));
    struct Cas {
        const char* Nom;
        bool Groupes;
        std::vector<uint32_t> Ressources;
        double Debut;
        const char* Classe;
    };
    const Cas cas[] = {
        {"both classes, 6A first", false, {e.sixieme, e.cinquieme}, Q::Jour(5, 10), "6A"},
        {"both classes, 5B first", false, {e.cinquieme, e.sixieme}, Q::Jour(5, 10), "5B"},
        {"group, range from 5 October", true, {e.latin}, Q::Jour(5, 10), "6A"},
        {"group, range from 8 October", true, {e.latin}, Q::Jour(8, 10), "5B"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        LignesDispenseConstruireRecap(c.Groupes, c.Ressources, c.Debut, Q::Jour(16, 10));
        const std::vector<LigneDispense> lignes = Lignes();
        ASSERT_EQ(lignes.size(), 1u);
        EXPECT_EQ(lignes[0].Dispense, clara);
        EXPECT_EQ(lignes[0].Classe, c.Classe);
    }
}

// Each column's key puts the rows in its order; the comment, and a column the list does not know,
// leave the order before.
TEST_F(LignesDispenseEssai, ClesDeTri) {
    // added in this order, shown by subject label first
    const uint32_t claraMaths = Exemption(e.clara, e.maths, Q::Jour(8), Q::Jour(9), "b");
    const uint32_t aliceLatin = Exemption(e.alice, e.matiereLatin, Q::Jour(14), Q::Jour(25), "c");
    const uint32_t brunoFrancais = Exemption(e.bruno, e.francais, Q::Jour(2), Q::Jour(3), "a");
    LignesDispenseConstruireRecap(false, {e.sixieme, e.cinquieme}, Q::Jour(1), Q::Jour(30));
    ASSERT_EQ(LignesDispenseNombre(), 3u);
    EXPECT_EQ(Ordre(), (std::vector<uint32_t>{brunoFrancais, aliceLatin, claraMaths})) << "subject order when built";
    struct Cas {
        int Colonne;
        std::vector<uint32_t> Attendu;
    };
    const Cas cas[] = {
        {kColonneDispenseEleve, {aliceLatin, brunoFrancais, claraMaths}},
        {kColonneDispenseClasse, {brunoFrancais, aliceLatin, claraMaths}},  // 5B before 6A, ties as added
        {kColonneDispenseDate, {brunoFrancais, claraMaths, aliceLatin}},
        {kColonneDispenseHeures, {brunoFrancais, claraMaths, aliceLatin}},  // 0, 1 and 4 places
        {kColonneDispenseCommentaire, {brunoFrancais, claraMaths, aliceLatin}},
        {99, {brunoFrancais, claraMaths, aliceLatin}},
        {kColonneDispenseMatiere, {brunoFrancais, aliceLatin, claraMaths}},
        {0, {brunoFrancais, aliceLatin, claraMaths}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Colonne);
        LignesDispenseTrier(c.Colonne);
        EXPECT_EQ(Ordre(), c.Attendu);
    }
    EXPECT_EQ(ColonneDispenseDeNom("ColCommentaire"), kColonneDispenseCommentaire);
    EXPECT_EQ(ColonneDispenseDeNom("ColInconnue"), 0);
}

// The dialog offers the subjects every chosen pupil follows in the period, in label order.
TEST_F(LignesDispenseEssai, MatieresCommunesAuxEleves) {
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Eleves;
        double Debut, Fin;
        std::vector<uint32_t> Attendu;
    };
    const Cas cas[] = {
        {"ALICE: her classes and groups", {e.alice}, Q::Jour(7), Q::Jour(11), {e.francais, e.matiereLatin, e.maths}},
        {"ALICE and BRUNO, both in LATIN", {e.alice, e.bruno}, Q::Jour(7), Q::Jour(11), {e.francais, e.matiereLatin, e.maths}},
        {"ALICE and CLARA, who has no Latin", {e.alice, e.clara}, Q::Jour(7), Q::Jour(11), {e.francais, e.maths}},
        {"three pupils", {e.alice, e.bruno, e.clara}, Q::Jour(7), Q::Jour(11), {e.francais, e.maths}},
        {"after the school year", {e.alice}, Q::Jour(1, 8), Q::Jour(20, 8), {}},
        {"nobody", {}, Q::Jour(7), Q::Jour(11), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(MatieresCommunesEleves(c.Eleves, c.Debut, c.Fin), c.Attendu);
    }
}

} // namespace
