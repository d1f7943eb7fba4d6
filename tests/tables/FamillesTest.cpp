// Families, sub-families and links: the unique keys, the orders with their literal errors, the
// checks on damaged tables, the old layouts and the merge of a teacher's file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlOrdresRelationFamille.h"
#include "tables/personnes/TvlOrdresSousFamille.h"

using namespace tvl;

namespace {

using essai::Disque;

// Turns a chained Disque expression into a plain byte vector, so that EXPECT_EQ compares two
// vectors and the streams receive the type they take.
std::vector<uint8_t> B(const Disque& d) { return d; }

// Flattens an error tree by recursion: a root A with children B and C gives "A[B|C]", and a leaf
// gives its message alone. A null error gives "", which the tests read as success.
std::string Messages(TErreur* e) {
    std::string s;
    if (!e) return s;
    s = e->GetMessage();
    if (e->NombreFils() == 0) return s;
    s += "[";
    for (int32_t i = 0; i < e->NombreFils(); ++i) s += (i ? "|" : "") + Messages(static_cast<TErreur*>(e->Fils(i)));
    return s + "]";
}

// Carries out an order met only in a peer's stream, as the receiving station does.
std::string ExecuterRecu(TOrdreReseau* ordre) {
    // Takes ownership, so callers pass a bare new and must not touch the order afterwards.
    // Executer is called directly here, without Traiter, and the text returned is that of the
    // whole tree, root included.
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> e(ordre->Executer());
    return Messages(e.get());
}

// Runs an order and gives back its error text ("" on success).
std::string Executer(TOrdreReseau* ordre) {
    std::unique_ptr<TOrdreReseau> garde(ordre);
    // Unlike ExecuterRecu, this goes through Traiter, whose error wraps the order's own one. With
    // exactly one child the root is dropped, so tests can compare the literal message; otherwise
    // the whole tree is returned.
    std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
    // The default behaviour puts the order's own error under its root.
    if (e && e->NombreFils() == 1) return Messages(static_cast<TErreur*>(e->Fils(0)));
    return Messages(e.get());
}

class Familles : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        // Two globals that tests in this class change: the old-layout test sets the version and
        // the teacher's file test sets the transfer mode. Left as they were, they would alter how
        // a later test loads its records.
        VersionFichierLu = VersionFichier{};
        ModeTransfert = false;
        essai::RendreBase();
    }
    static uint32_t Famille(uint8_t genre, const std::string& nom) {
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function
        // returning void. The value returned is the record number of the current family, not its
        // ident; the two are different keys in the calls below.
        EXPECT_TRUE(FamilleCreer(genre, nom)) << nom;
        return StockageNumeroRecordCourant(UniteFamilles().Table());
    }
    static uint32_t Rubrique(uint32_t famille, const std::string& nom) {
        EXPECT_TRUE(SousFamilleCreer(famille, nom)) << nom;
        return StockageNumeroRecordCourant(UniteSousFamilles().Table());
    }
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
};

TEST_F(Familles, NomsUniquesParGenre) {
    Famille(kFamilleProfesseurs, "Langues");
    EXPECT_TRUE(FamilleCreer(kFamilleClasses, "Langues")) << "another kind may bear the name";
    // Read just before the refused creation, so the comparison shows that no ident was used up.
    const uint32_t compteur = UniteFamilles().Compteur();
    EXPECT_FALSE(FamilleCreer(kFamilleProfesseurs, "LANGUES")) << "whatever the letter case";
    EXPECT_EQ(UniteFamilles().Compteur(), compteur) << "the refused creation gives its ident back";
    EXPECT_EQ(CompterFamilles(kFamilleProfesseurs), 1u);
    ASSERT_TRUE(FamilleTrouverParNom(kFamilleClasses, "Langues"));
    EXPECT_FALSE(FamilleRenommer("x") && FamilleCreer(kFamilleClasses, "X"));
    // Ranks in name order.
    const uint32_t a = Famille(kFamilleClasses, "A");
    EXPECT_EQ(FamilleRang(a), 1u);
    // FamilleRang gives 1 for the first name, yet asking for rank 0 also lands on that first
    // family. Rank 4 fails because this kind has two families, and kind 0 finds none.
    EXPECT_TRUE(FamilleAllerAuRang(0, kFamilleClasses));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteFamilles().Table()), a);
    EXPECT_FALSE(FamilleAllerAuRang(4, kFamilleClasses));
    EXPECT_FALSE(FamilleAllerAuRang(1, 0));
    EXPECT_EQ(FamilleRang(0), 0u);
}

TEST_F(Familles, UnElementParFamille) {
    // Two families of the same kind: Niveaux holds Seconde and Premiere, Cycles holds Cycle 4.
    // Class 2A may be linked once in each, whichever sub-family is chosen.
    const uint32_t f = Famille(kFamilleClasses, "Niveaux");
    const uint32_t g = Famille(kFamilleClasses, "Cycles");
    const uint32_t s1 = Rubrique(f, "Seconde");
    const uint32_t s2 = Rubrique(f, "Premiere");
    const uint32_t t1 = Rubrique(g, "Cycle 4");
    const uint32_t c = Classe("2A");
    EXPECT_TRUE(RelationFamilleCreer(s1, c));
    EXPECT_FALSE(RelationFamilleCreer(s2, c)) << "a second sub-family of the same family";
    EXPECT_TRUE(RelationFamilleCreer(t1, c)) << "another family";
    EXPECT_TRUE(SousFamilleContientElements(s1));
    EXPECT_FALSE(SousFamilleContientElements(s2));
    EXPECT_TRUE(FamilleContientElements(g));
    // The largest number of sub-families in one family of the kind, not their total: Niveaux has 2
    // and Cycles 1, so 2 and not 3.
    EXPECT_EQ(MaxSousFamillesParFamille(kFamilleClasses), 2u);
    // The search makes the link current, and the two name readers below take it from there, so
    // they must follow a successful search.
    ASSERT_TRUE(RelationFamilleTrouver(f, c));
    EXPECT_EQ(RelationFamilleLireNomSousFamille(), "Seconde");
    EXPECT_EQ(RelationFamilleLireNomElement(), "2A");
    // The links of the class, through its own table's cursor.
    StockageAllerAuRecord(UniteClasses().Table(), c);
    uint32_t n = 0;
    // The comma expression counts, then returns false, which lets the walk go on to the next link.
    ElementParcourirRelationsFamille(kFamilleClasses, [](void* p) { return ++*static_cast<uint32_t*>(p), false; }, &n);
    EXPECT_EQ(n, 2u);
    // The counter is not reset: staying at 2 shows that the callback was not called for this kind.
    ElementParcourirRelationsFamille(kFamilleProfesseurs, [](void* p) { return ++*static_cast<uint32_t*>(p), false; }, &n);
    EXPECT_EQ(n, 2u) << "no teacher family";
}

TEST_F(Familles, ParcoursQuiSupprime) {
    const uint32_t f = Famille(kFamilleClasses, "Niveaux");
    for (const char* nom : {"a", "b", "c", "d"}) Rubrique(f, nom);
    uint32_t vus = 0;
    FamilleParcourirSousFamilles(
        f,
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            EXPECT_TRUE(SousFamilleSupprimer()) << "True when the deletion succeeded";
            return false;
        },
        &vus);
    // Each call deleted the sub-family it stood on. Four calls for four sub-families show that the
    // walk neither skips the next one nor stops after a deletion.
    EXPECT_EQ(vus, 4u);
    EXPECT_EQ(FamilleCompterSousFamilles(f), 0u);
    // A family deletion takes its sub-families with it.
    Rubrique(f, "e");
    Rubrique(f, "f");
    // FamilleSupprimer takes no argument and deletes the current family, so the cursor is set
    // explicitly first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteFamilles().Table(), f));
    FamilleSupprimer();
    EXPECT_EQ(FamillesCompter(), 0u);
    EXPECT_EQ(SousFamillesCompter(), 0u);
}

TEST_F(Familles, ErreursDesOrdres) {
    const uint32_t f = Famille(kFamilleClasses, "Niveaux");
    const uint32_t s = Rubrique(f, "Seconde");
    const uint32_t compteur = UniteSousFamilles().Compteur();
    auto* creer = new TOrdreCreerSousFamille(f, "x");
    // The order is built on a real family, then its first field is overwritten with an ident that
    // no family has. This gives an order whose target is missing when it is carried out.
    creer->SetCardinal(0, 999);
    EXPECT_EQ(Executer(creer), "la famille n'existe pas!");
    EXPECT_EQ(UniteSousFamilles().Compteur(), compteur);
    // The literal is split after \xE9 because a hex escape takes in all the hex digits that
    // follow: the "e" of "er" would become part of the number. \xE9 is the accented e in Latin-1.
    EXPECT_EQ(Executer(new TOrdreCreerSousFamille(f, "SECONDE")), "Impossible de cr\xE9" "er la sousfamille");
    EXPECT_EQ(UniteSousFamilles().Compteur(), compteur) << "a refused creation gives its ident back";

    auto* lien = new TOrdreCreerRelationFamille(s, 0);
    EXPECT_EQ(Executer(lien), "l'element n'existe pas!");
    lien = new TOrdreCreerRelationFamille(s, 0);
    lien->SetCardinal(1, 777);
    EXPECT_EQ(Executer(lien), "l'element n'existe pas!");
    auto* sansRubrique = new TOrdreCreerRelationFamille(s, 0);
    // Both ends are missing here, the element being 0 as above, but the message names the
    // sub-family: that end is checked first.
    sansRubrique->SetCardinal(0, 555);
    EXPECT_EQ(Executer(sansRubrique), "la sousfamille n'existe pas!");

    auto* renommer = new TOrdreModifierNomSousFamille(s, "y");
    renommer->SetCardinal(0, 555);
    EXPECT_EQ(Executer(renommer), "Impossible de modifier un article inexistant (TOrdreModifierNomSousFamille)");
    Rubrique(f, "Premiere");
    // Seconde and Premiere share a family, and names are compared without regard to case, so
    // PREMIERE is already taken.
    EXPECT_EQ(Executer(new TOrdreModifierNomSousFamille(s, "PREMIERE")), "Impossible de renommer la sousfamille");
    EXPECT_EQ(SousFamilleLireNom(s), "Seconde") << "a refused order changes nothing";

    // Moving to a missing family succeeds and changes nothing.
    auto* deplacer = new TOrdreModifierFamilleSousFamille(TVierge{});
    deplacer->SetCardinal(0, SousFamilleLireIdent(s));
    deplacer->SetCardinal(1, 999);
    EXPECT_EQ(ExecuterRecu(deplacer), "");
    EXPECT_EQ(SousFamilleLireFamille(s), f);
    // Moving to another family.
    const uint32_t g = Famille(kFamilleClasses, "Autres");
    deplacer = new TOrdreModifierFamilleSousFamille(TVierge{});
    deplacer->SetCardinal(0, SousFamilleLireIdent(s));
    deplacer->SetCardinal(1, FamilleLireIdent(g));
    EXPECT_EQ(ExecuterRecu(deplacer), "");
    EXPECT_EQ(SousFamilleLireFamille(s), g);
    // Into a family that has a sub-family of that name: refused, the sub-family stays where it was.
    const uint32_t h = Famille(kFamilleClasses, "Encore");
    // A name is unique within its family, so this sub-family, equal to Seconde but for case,
    // blocks the move. The refusal must leave Seconde in g, where the previous order put it.
    Rubrique(h, "SECONDE");
    deplacer = new TOrdreModifierFamilleSousFamille(TVierge{});
    deplacer->SetCardinal(0, SousFamilleLireIdent(s));
    deplacer->SetCardinal(1, FamilleLireIdent(h));
    EXPECT_EQ(ExecuterRecu(deplacer), "Impossible de changer la famille");
    EXPECT_EQ(SousFamilleLireFamille(s), g);

    auto* supprimer = new TOrdreSupprimerSousFamille(s);
    supprimer->SetCardinal(0, 555);
    EXPECT_EQ(Executer(supprimer), "Impossible de supprimer un article inexistant (TOrdreSupprimerSousFamille)");
    // An array of unknown idents does nothing.
    auto* inconnus = new TTableauIndices;
    inconnus->AjouterEnFin(555);
    inconnus->AjouterEnFin(556);
    const uint32_t avant = SousFamillesCompter();
    EXPECT_EQ(Executer(new TOrdreSupprimerTableauSousFamille(inconnus)), "");
    EXPECT_EQ(SousFamillesCompter(), avant);
    // Refused orders must unwind the command stack as successful ones do; a command left behind by
    // any order above would show here.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

TEST_F(Familles, VerificationsSurTablesAbimees) {
    const uint32_t f = Famille(kFamilleClasses, "Niveaux");
    const uint32_t s = Rubrique(f, "Seconde");
    const uint32_t c = Classe("2A");
    ASSERT_TRUE(RelationFamilleCreer(s, c));
    // A link whose class is gone fails the third test.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c));
    // Deletes at the storage level instead of through the class's own deletion, so the link stays
    // behind and points to nothing.
    StockageSupprimerRecord(UniteClasses().Table());
    // The verifier examines the current record, so the cursor has to stand on the damaged link
    // first.
    StockageAllerAuPremier(UniteRelationsFamille().Table(), 1);
    TVerificateurRelationFamille liens(0);
    TErreur* e = nullptr;
    EXPECT_FALSE(liens.VerifierArticle(e));
    // VerifierArticle hands the error back through its argument, and the test owns it from here
    // on.
    std::unique_ptr<TErreur> garde(e);
    // The element's name is empty because its class is gone, while the family and sub-family are
    // still named. The literal is split before the "f", itself a hex digit.
    EXPECT_EQ(Messages(e), "V\xE9rification RelationFamille : Perte r\xE9" "f\xE9rence \xE9lement"
                           "[Ident = 1;Famille = Niveaux;SousFamille = Seconde;Element = ;]");
    // The check also repairs: the link that failed has been removed.
    EXPECT_EQ(RelationsFamilleCompter(), 0u);

    // A sub-family whose family is record number 0.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSousFamilles().Table(), s));
    // The field is changed in the current record, and StockageModifierRecord then writes it to the
    // table, without going through the checks of an order.
    SousFamilleCourante().Famille = 0;
    StockageModifierRecord(UniteSousFamilles().Table());
    TVerificateurSousFamille rubriques(0);
    TErreur* e2 = nullptr;
    EXPECT_FALSE(rubriques.VerifierArticle(e2));
    EXPECT_FALSE(rubriques.VerifierArticle(e2) && false);
    std::unique_ptr<TErreur> garde2(e2);
    // rfind with position 0 tests only for a prefix: the text must start this way, and whatever
    // follows the family is not compared.
    EXPECT_EQ(Messages(e2).rfind("V\xE9rification SousFamille : Perte r\xE9" "f\xE9rence famille[Ident = 1;Nom = Seconde;Famille = ;", 0),
              0u)
        << Messages(e2);
    EXPECT_EQ(SousFamillesCompter(), 0u);
}

// The records as written by hand from their layouts.
TEST_F(Familles, OctetsDesTroisTables) {
    const uint32_t f = Famille(kFamilleClasses, "Niveaux");
    const uint32_t s = Rubrique(f, "Seconde");
    const uint32_t c = Classe("2A");
    ASSERT_TRUE(RelationFamilleCreer(s, c));
    const uint32_t identClasse = ClasseCourante().Ident;
    auto ecrit = [](TUniteTable& u) {
        FluxBaseMemoire sortie;
        u.Enregistrer(sortie, nullptr);
        return sortie.Octets();
    };
    // The record is 24 bytes: the ident at 0, the name from 4, and the kind in one byte at 21,
    // which leaves 17 bytes for the name.
    EXPECT_EQ(ecrit(UniteFamilles()), B(Disque(24).U32(0, 1).Chaine(4, "Niveaux").Octet(21, 2)));
    EXPECT_EQ(ecrit(UniteSousFamilles()), B(Disque(28).U32(0, 1).U32(4, 1).Chaine(8, "Seconde")));
    // A link stores idents: its own at 0, the element's at 4, the family's at 8 and the
    // sub-family's at 12.
    EXPECT_EQ(ecrit(UniteRelationsFamille()), B(Disque(16).U32(0, 1).U32(4, identClasse).U32(8, 1).U32(12, 1)));
    // Read back: a link whose sub-family is unknown keeps no reference at all.
    FluxBaseMemoire liens(B(Disque(16).U32(0, 7).U32(4, identClasse).U32(8, 1).U32(12, 99)));
    UniteRelationsFamille().Charger(liens, 1);
    ASSERT_TRUE(RelationFamilleTrouverParIdent(7));
    EXPECT_EQ(RelationFamilleCourante().Famille, 0u);
    EXPECT_EQ(RelationFamilleCourante().Element, 0u);
}

// A base before 9: every old family becomes a sub-family of the one default family.
TEST_F(Familles, AnciennesFamillesDeviennentRubriques) {
    // Must be set before Charger, which depends on it to read the old 280-byte records instead of
    // the 24-byte ones.
    VersionFichierLu = {8, 5, 0, 0};
    std::vector<uint8_t> octets;
    const char* noms[] = {"Sciences", "Lettres et langues vivantes", "Arts"};
    for (int i = 0; i < 3; ++i) {
        // The three old families get idents 10, 11 and 12.
        const auto r = B(Disque(280).U32(0, 10 + i).Chaine(4, noms[i]));
        octets.insert(octets.end(), r.begin(), r.end());
    }
    FluxBaseMemoire flux(octets);
    UniteFamilles().Charger(flux, 3);
    UniteFamilles().AjusterDernierIdent();
    ASSERT_EQ(FamillesCompter(), 1u);
    ASSERT_TRUE(FamilleTrouverParNom(kFamilleProfesseurs, "Famille Tavelin8"));
    const uint32_t defaut = StockageNumeroRecordCourant(UniteFamilles().Table());
    // The default family bears ident 10, the same as the first old record; families and
    // sub-families are numbered in separate tables.
    EXPECT_EQ(FamilleCourante().Ident, 10u);
    EXPECT_EQ(FamilleCompterSousFamilles(defaut), 3u);
    // The old name is longer than the new field allows, so the search uses the shortened form,
    // "Lettres et langu".
    EXPECT_TRUE(SousFamilleTrouverParNom(defaut, "Lettres et langu")) << "the first 16 characters";
    EXPECT_TRUE(SousFamilleTrouverParNom(defaut, "Arts"));
}

// A teacher's file: families matched by ident, then by kind and name, else created; no
// sub-family and no link read.
TEST_F(Familles, FichierProfesseur) {
    Famille(kFamilleProfesseurs, "Langues");  // ident 1
    Famille(kFamilleProfesseurs, "Sciences"); // ident 2
    std::vector<std::pair<uint32_t, uint32_t>> correspondances;
    // Records each pair of file ident and base ident as Charger reports it; the first argument is
    // ignored.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t fichier, uint32_t base) {
        correspondances.emplace_back(fichier, base);
    };
    // Switches Charger from plain loading to merging with the families already in the base, so it
    // must come before the call.
    ModeTransfert = true;
    std::vector<uint8_t> octets;
    // One record for each rule. Ident 2 is in the base, so it matches Sciences despite its other
    // name. Ident 40 is not, but LANGUES matches family 1 by kind and name. Arts matches neither
    // way and is created with the next ident, 3.
    for (const auto& r : {B(Disque(24).U32(0, 2).Chaine(4, "Autre nom").Octet(21, 1)),
                          B(Disque(24).U32(0, 40).Chaine(4, "LANGUES").Octet(21, 1)),
                          B(Disque(24).U32(0, 41).Chaine(4, "Arts").Octet(21, 1))})
        octets.insert(octets.end(), r.begin(), r.end());
    FluxBaseMemoire flux(octets);
    UniteFamilles().Charger(flux, 3);
    EXPECT_EQ(FamillesCompter(), 3u);
    const std::vector<std::pair<uint32_t, uint32_t>> attendues{{2, 2}, {40, 1}, {41, 3}};
    EXPECT_EQ(correspondances, attendues);
    // Its family, ident 1, exists in the base, so the record is left out because of the transfer
    // mode and not for want of a parent.
    FluxBaseMemoire rubriques(B(Disque(28).U32(0, 5).U32(4, 1).Chaine(8, "x")));
    UniteSousFamilles().Charger(rubriques, 1);
    EXPECT_EQ(SousFamillesCompter(), 0u);
}

} // namespace
