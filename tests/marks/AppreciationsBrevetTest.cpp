// The brevet appraisals of a discipline on the small school of the averages: who is listed, with
// which average and series, which teacher teaches him, and what a write keeps (the first 150
// characters, a "|" as a blank), replaces, deletes or refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "tables/notes/AppreciationsBrevet.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace essai {
namespace {

// Puts the class on a level, gives exam data and adds a discipline that no service teaches, so
// that each test can tell an empty list from a missing level. Both tests read the base through the
// same list builder and look rows up with the two helpers below.
class AppreciationsBrevet_ : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        niveau = NiveauDeQuatriemeOuTroisieme(1);
        ASSERT_NE(niveau, 0u) << "the default levels hold 3EME";
        // ModifierNiveauClasse takes no class handle, so the class record must be made current
        // first; the level is then read back by handle to prove that the right class received it.
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ModifierNiveauClasse(niveau);
        ASSERT_EQ(LireNiveauClasse(classe), niveau);
        DonnerExamenAA();
        ASSERT_TRUE(MetaMatieresCreer("M9", "Sans service", 1));
        // The handle is taken straight after the creation, while the new record is still the
        // current one.
        metaSansService = NumeroCourant(UniteMetaMatieres());
    }
    // Keeps the order of the rows, so comparing the result with a vector checks the order as well
    // as who is listed.
    std::vector<uint32_t> Eleves(const ListeAppreciationsBrevet& l) {
        std::vector<uint32_t> e;
        for (const LigneAppreciationBrevet& x : l.Lignes) e.push_back(x.Eleve);
        return e;
    }
    // The pointer aims into the list passed in, so that list must outlive its use; nullptr means
    // the pupil has no row.
    const LigneAppreciationBrevet* Ligne(const ListeAppreciationsBrevet& l, uint32_t eleve) {
        for (const LigneAppreciationBrevet& x : l.Lignes)
            if (x.Eleve == eleve) return &x;
        return nullptr;
    }
    uint32_t niveau = 0, metaSansService = 0;
};

// Who is listed for a discipline, and whom the teacher given teaches.
TEST_F(AppreciationsBrevet_, ElevesSuivantLaDisciplineEtLeurProfesseur) {
    struct Cas {
        const char* Nom;
        uint32_t Discipline, Professeur;
        std::vector<uint32_t> Eleves, Enseignes;
    };
    // The teacher never narrows the rows: French lists the same four pupils for p1 and p2, and
    // only the flag collected in Enseignes differs. Teacher 0 matches nobody.
    const std::vector<Cas> cas = {
        {"French, its teacher", metaFR, p1, {A, B, C, D}, {A, B, C, D}},
        {"French, another teacher", metaFR, p2, {A, B, C, D}, {}},
        {"Latin: the group's pupils only", metaLAT, p2, {A, B}, {A, B}},
        {"a discipline nobody follows", metaSansService, p1, {}, {}},
        {"no teacher", metaMA, 0, {A, B, C, D}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const ListeAppreciationsBrevet l = LignesAppreciationsBrevet(classe, c.Discipline, c.Professeur);
        EXPECT_EQ(l.Niveau, niveau);
        EXPECT_EQ(Eleves(l), c.Eleves);
        std::vector<uint32_t> enseignes;
        for (const LigneAppreciationBrevet& x : l.Lignes)
            if (x.EnseigneParProfesseur) enseignes.push_back(x.Eleve);
        EXPECT_EQ(enseignes, c.Enseignes);
        for (const LigneAppreciationBrevet& x : l.Lignes) EXPECT_NE(x.Service, 0u);
    }
    // Built without a teacher, since the service, exam and averages checked here do not depend on
    // one.
    const ListeAppreciationsBrevet latin = LignesAppreciationsBrevet(classe, metaLAT, 0);
    ASSERT_NE(Ligne(latin, A), nullptr);
    EXPECT_EQ(Ligne(latin, A)->Service, LAT);
    EXPECT_NE(Ligne(latin, A)->Examen, 0u) << "A has a school exam";
    EXPECT_EQ(Ligne(latin, B)->Examen, 0u);
    EXPECT_TRUE(NoteEstNumerique(Ligne(latin, A)->Moyenne)) << EmTexte(Ligne(latin, A)->Moyenne);
    EXPECT_TRUE(NoteEstNumerique(latin.MoyenneClasse)) << EmTexte(latin.MoyenneClasse);
    // The class does have a Latin service, but the lookup is by pupil: C is outside its group and
    // gets 0.
    EXPECT_EQ(ServiceDisciplineBrevetEleve(C, classe, metaLAT), 0u) << "C is not in the Latin group";
    EXPECT_EQ(ServiceDisciplineBrevetEleve(C, classe, metaFR), FR);
}

// A write creates, replaces and deletes the pupil's appraisal of the level; the rows show it.
TEST_F(AppreciationsBrevet_, EcrireRemplacerViderRefuser) {
    const std::string long200(200, 'x');
    struct Cas {
        const char* Nom;
        std::string Texte;
        EcritureAppreciationBrevet Attendu;
        // nullopt stands for no stored appraisal, which an empty string would not tell apart from
        // a blank one.
        std::optional<std::string> Garde;
    };
    // The cases run in order on one base, each starting from what the previous one left. The
    // second sends 200 characters against 150 stored and still counts as unchanged, so the
    // comparison is made on the shortened text. In the third, the bar between two spaces becomes a
    // third space.
    const std::vector<Cas> cas = {
        {"created, 200 characters kept as 150", long200, EcritureAppreciationBrevet::Ecrite, std::string(150, 'x')},
        {"the same text again", long200, EcritureAppreciationBrevet::Inchangee, std::string(150, 'x')},
        {"replaced, a bar as a blank", "Bon travail | serieux", EcritureAppreciationBrevet::Ecrite, std::string("Bon travail   serieux")},
        {"emptied: deleted", "", EcritureAppreciationBrevet::Supprimee, std::nullopt},
        {"empty again: nothing", "", EcritureAppreciationBrevet::Inchangee, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(EcrireAppreciationBrevet(B, niveau, metaFR, FR, c.Texte), c.Attendu);
        EXPECT_EQ(AppreciationBrevetEleve(B, niveau, metaFR), c.Garde);
        // The list is rebuilt after each write, so the row is checked against the base as it now
        // stands.
        const ListeAppreciationsBrevet l = LignesAppreciationsBrevet(classe, metaFR, p1);
        ASSERT_NE(Ligne(l, B), nullptr);
        EXPECT_EQ(Ligne(l, B)->AvecAppreciation, c.Garde.has_value());
        EXPECT_EQ(Ligne(l, B)->Texte, c.Garde.value_or(""));
    }
    EXPECT_EQ(AppreciationBrevetEleve(A, niveau, metaFR), std::nullopt) << "another pupil's is untouched";
    // A zero level or a zero pupil is refused, even with a text to write.
    EXPECT_EQ(EcrireAppreciationBrevet(B, 0, metaFR, FR, "sans niveau"), EcritureAppreciationBrevet::Refusee);
    EXPECT_EQ(EcrireAppreciationBrevet(0, niveau, metaFR, FR, "sans eleve"), EcritureAppreciationBrevet::Refusee);
    // an appraisal of another level is not this level's
    ASSERT_TRUE(NiveauxCreer("AUTRE NIVEAU", true));
    const uint32_t autre = NumeroCourant(UniteNiveaux());
    EXPECT_EQ(EcrireAppreciationBrevet(A, autre, metaFR, FR, "un autre niveau"), EcritureAppreciationBrevet::Ecrite);
    // The level is part of what identifies an appraisal: A now has one under the other level, yet
    // reading with the class's level finds none.
    EXPECT_EQ(AppreciationBrevetEleve(A, niveau, metaFR), std::nullopt);
    // The temporary list lives until the end of the full expression, long enough for the pointer
    // into it to be read.
    EXPECT_FALSE(Ligne(LignesAppreciationsBrevet(classe, metaFR, 0), A)->AvecAppreciation);
}

} // namespace
} // namespace essai
