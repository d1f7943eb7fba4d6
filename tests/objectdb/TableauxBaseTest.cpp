// Les tableaux des types de la base d'objets : l'ordre de leurs éléments, leur passage dans les
// flux (ce qui s'écrit et ce qui se relit nul), la copie filtrée des ensembles de semaines et le
// tableau des jours de l'année.
#include <gtest/gtest.h>

#include <functional>

#include "ArticlesEssai.h"
#include "foundation/ArrayOfDomaine.h"
#include "foundation/Serialisation.h"
#include "objectdb/ArrayOfArticle.h"
#include "objectdb/ArrayOfChamp.h"
#include "objectdb/ArrayOfIndex.h"
#include "objectdb/ArrayOfItemInfoAcces.h"
#include "objectdb/ArrayOfReferenceArticle.h"
#include "objectdb/BaseEtTable.h"
#include "objectdb/CustomTable.h"
#include "objectdb/Index.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/NomTypeEtClasseChamp.h"
#include "objectdb/Parametres.h"
#include "platform/rtl/Exceptions.h"

namespace tvl::essai {
namespace {

// These addresses point to no object. They may be stored and compared, but never dereferenced;
// their numeric order, A before B, is what the expected results rely on.
TCustomTable* const kTableA = reinterpret_cast<TCustomTable*>(0x1000);
TCustomTable* const kTableB = reinterpret_cast<TCustomTable*>(0x2000);
TBase* const kBaseA = reinterpret_cast<TBase*>(0x1000);
TBase* const kBaseB = reinterpret_cast<TBase*>(0x2000);

TEST(TableauxBase, OrdreDesElements) {
    struct Cas {
        const char* nom;
        // A std::function lets the rows on columns capture the local fields while the others
        // capture nothing.
        std::function<int()> comparer;
        int attendu;
    };
    TChampString nomA("alpha", nullptr), nomB("ALPHA", nullptr), nomC("beta", nullptr);
    // For columns, the third argument selects the order: null compares names ignoring case, 1
    // compares addresses, and 5 makes even alpha and beta equal. For access steps, column -1 sorts
    // after 3 because it is read as 0xFFFFFFFF. The null row index sorts after row 5 in the same
    // table.
    const Cas cas[] = {
        {"références : la table d'abord",
         [] { return TMethodesReferenceArticle::Comparer({9, kTableA}, {1, kTableB}, nullptr, 0); }, -1},
        {"références : puis la ligne",
         [] { return TMethodesReferenceArticle::Comparer({2, kTableA}, {1, kTableA}, nullptr, 0); }, 1},
        {"références : la ligne nulle après toute autre",
         [] { return TMethodesReferenceArticle::Comparer({kIndiceArticleNul, kTableA}, {5, kTableA}, nullptr, 0); }, 1},
        {"étapes : le nom de classe, casse ignorée",
         [] { return TMethodesElementItemInfoAcces::Comparer({TEleve::Classe(), 9, nullptr}, {TClasseEcole::Classe(), 0, nullptr}, nullptr, 0); }, 1},
        {"étapes : puis la colonne, non signée",
         [] { return TMethodesElementItemInfoAcces::Comparer({TEleve::Classe(), -1, nullptr}, {TEleve::Classe(), 3, nullptr}, nullptr, 0); }, 1},
        {"noms de types, casse ignorée",
         [] { return TMethodesElementNomTypeEtClasseChamp::Comparer({"double", nullptr}, {"DOUBLE", nullptr}, nullptr, 0); }, 0},
        {"colonnes par nom",
         [&] { return TMethodesElementChamp::Comparer(&nomA, &nomB, nullptr, 0); }, 0},
        {"colonnes par adresse",
         [&] { return TMethodesElementChamp::Comparer(&nomA, &nomB, reinterpret_cast<void*>(1), 0); }, &nomA < &nomB ? -1 : 1},
        {"colonnes, autre donnée : égales",
         [&] { return TMethodesElementChamp::Comparer(&nomA, &nomC, reinterpret_cast<void*>(5), 0); }, 0},
        {"base et table : la base seule",
         [] { return TMethodesElementBaseEtTable::Comparer({kBaseA, kTableB}, {kBaseA, kTableA}, nullptr, 0); }, 0},
        {"base et table : adresses",
         [] { return TMethodesElementBaseEtTable::Comparer({kBaseB, nullptr}, {kBaseA, nullptr}, nullptr, 0); }, 1},
        {"transitoires : même classe",
         [] { return TMethodesElementTableDeTransitoires::Comparer({TEleve::Classe(), nullptr}, {TEleve::Classe(), nullptr}, nullptr, 0); }, 0},
        {"transitoires : par nom",
         [] { return TMethodesElementTableDeTransitoires::Comparer({TClasseEcole::Classe(), nullptr}, {TEleve::Classe(), nullptr}, nullptr, 0); }, -1},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.comparer(), c.attendu) << c.nom;
}

// Writes t, rewinds, and reads back with the same formatter into a new array, so whatever the
// result holds came through the stream. T needs a default constructor.
template <class T> std::unique_ptr<T> Relu(T& t) {
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    t.Ecrire(&f, nullptr);
    flux.SetPosition(0);
    auto lu = std::make_unique<T>();
    lu->Lire(&f, nullptr);
    return lu;
}

TEST(TableauxBase, EtapesEtNomsDeTypesAllerRetour) {
    EnregistrerClassesEssai();
    // Classes travel by name, so a class must be registered before it is read back; otherwise it
    // comes back null, as the unregistered one below does.
    TGestionnaireNomsDeClasse::EnregistrerClasse(TEleve::Classe());
    TArrayOfItemInfoAcces etapes;
    TCustomFiltreArticle* filtre = reinterpret_cast<TCustomFiltreArticle*>(0x40);
    // Positions 0 and 3 are filled and 1 and 2 are left empty. The count expected after reading is
    // 2: it counts occupied positions, not the highest position plus one.
    etapes.SetElement({TEleve::Classe(), 2, filtre}, 0);
    etapes.SetElement({TArticleBizarre::Classe(), -4, nullptr}, 3);  // classe non enregistrée
    auto lu = Relu(etapes);
    ASSERT_EQ(lu->GetNombreElements(), 2);
    EXPECT_EQ(lu->GetElement(0).ClasseArticle, TEleve::Classe());
    EXPECT_EQ(lu->GetElement(0).NumeroChamp, 2);
    EXPECT_EQ(lu->GetElement(0).Filtre, nullptr);  // le filtre ne passe pas
    EXPECT_TRUE(lu->EstVide(1));
    EXPECT_EQ(lu->GetElement(3).ClasseArticle, nullptr);
    // Losing the class does not lose the rest of the element: the column number survives, negative
    // sign included.
    EXPECT_EQ(lu->GetElement(3).NumeroChamp, -4);

    TArrayOfTypeNomTypeEtClasseChamp types;
    types.SetElement({"STRING", TChampString::Classe()}, 1);
    // Registering after the element was stored is enough, because the name is resolved only when
    // Relu reads it.
    TGestionnaireNomsDeClasse::EnregistrerClasse(TChampString::Classe());
    auto typesLus = Relu(types);
    ASSERT_EQ(typesLus->GetNombreElements(), 1);
    EXPECT_EQ(typesLus->GetElement(1).Nom, "STRING");
    EXPECT_EQ(typesLus->GetElement(1).Classe, TChampString::Classe());
}

// Ceux dont l'élément ne s'écrit pas : positions gardées, éléments relus nuls.
TEST(TableauxBase, ElementsQuiNePassentPasRelusNuls) {
    TArrayOfReferenceArticle refs;
    // Stored at position 2 alone. After the round trip the count is still 1, but the reference at
    // that position is null.
    refs.SetElement({4, kTableA}, 2);
    auto r = Relu(refs);
    EXPECT_EQ(r->GetNombreElements(), 1);
    EXPECT_TRUE(EstReferenceNulle(r->GetElement(2)));

    TChampString c("C", nullptr);
    TArrayOfChamp champs;
    champs.SetElement(&c, 0);
    EXPECT_EQ(Relu(champs)->GetElement(0), nullptr);

    TArrayOfBaseEtTable couples;
    couples.SetElement({kBaseA, kTableA}, 1);
    auto cl = Relu(couples);
    // An occupied position with null contents is not the same as an empty one: EstVide stays false
    // although Base is null.
    EXPECT_FALSE(cl->EstVide(1));
    EXPECT_EQ(cl->GetElement(1).Base, nullptr);

    TArrayOfArticle articles;
    // The pointer is false, so this also depends on the array neither following it when writing
    // nor deleting it when destroyed. The same goes for the index below.
    articles.SetElement(reinterpret_cast<TArticle*>(0x10), 0);
    EXPECT_EQ(Relu(articles)->GetElement(0), nullptr);
    TArrayOfIndex index;
    index.SetElement(reinterpret_cast<TIndex*>(0x10), 0);
    EXPECT_EQ(Relu(index)->GetElement(0), nullptr);
}

TEST(TableauxBase, ReferencesRangeesSelonUneColonne) {
    EnregistrerClassesEssai();
    TBase base;
    TTable* t = nullptr;
    // CreerTable returns null on success and hands the table back through its second argument.
    ASSERT_EQ(base.CreerTable(TEleve::Classe(), &t), nullptr);
    TArticle* jeune = AjouterEleve(*t, "Zoé", 8, nullptr);
    TArticle* vieux = AjouterEleve(*t, "Abel", 12, nullptr);
    TArrayOfReferenceArticle refs;
    refs.SetToujoursTrie(true);
    // The parameter's value is the number of the column to sort by. It is attached to the array
    // before the first addition, so both insertions are placed by age.
    TParametreInteger age("Colonne", false);
    age.SetValeur(kAge);
    refs.SetDonneeComparaison(&age);
    // The twelve-year-old goes in first, yet the eight-year-old is expected at rank 0. Neither
    // insertion order nor name order, Abel before Zoé, would give that result.
    refs.Ajouter(vieux->ReferenceArticle());
    refs.Ajouter(jeune->ReferenceArticle());
    EXPECT_EQ(refs.GetElementDeRang(0).IndiceArticle, jeune->Ligne);
    EXPECT_EQ(TMethodesReferenceArticle::Texte(jeune->ReferenceArticle()), t->TexteLigne(jeune->Ligne));
    TParametreString autre("Colonne", false);
    // The comparison data is passed as a TObjet and its real type is checked at run time: a string
    // parameter where an integer one is needed raises EInvalidCast instead of being misread.
    EXPECT_THROW(TMethodesReferenceArticle::Comparer({0, t}, {1, t}, static_cast<TObjet*>(&autre), 0),
                 rtl::EInvalidCast);
    Collecter();
}

TEST(TableauxBase, CopieDeSemainesFiltreeParUnEnsemble) {
    TArrayOfDomaine source;
    TypeDomaineHebdomadaire d{};
    for (int32_t s : {1, 2, 3, 10, 52}) d.Ajouter(s);
    source.SetElement(d, 0);
    TParametreEnsemble filtre("Filtre", false);
    TypeEnsembleOctets semaines;
    // Week 40 is in the filter but not in the source: it must not appear in the copy. From {1, 2,
    // 3, 10, 52} only 2 and 10 remain.
    semaines.set(2).set(10).set(40);
    filtre.SetValeur(semaines);
    TArrayOfDomaine copie;
    copie.Assigner(source, &filtre);
    const TypeDomaineHebdomadaire& c = copie.GetElement(0);
    // Checking all 52 weeks catches extra weeks as well as missing ones.
    for (int32_t s = 1; s <= 52; ++s) EXPECT_EQ(c.Contient(s), s == 2 || s == 10) << s;
    // Sans paramètre : la copie entière ; avec un autre paramètre : refusée.
    TArrayOfDomaine entiere;
    entiere.Assigner(source, nullptr);
    EXPECT_TRUE(entiere.GetElement(0) == d);
    TParametreInteger autre("X", false);
    TArrayOfDomaine refusee;
    // An unsuitable parameter is refused with an exception rather than ignored, which would
    // silently give an unfiltered copy.
    EXPECT_THROW(refusee.Assigner(source, &autre), rtl::EInvalidCast);
}

TEST(TableauxBase, JoursDeLAnnee) {
    TFixedArrayOfDomaineJour annee;
    ASSERT_EQ(annee.GetNombreElements(), 12);
    TypeDomaineJours fevrier{};
    fevrier.Ajouter(29);
    // Ranks count from 0 and months from 1, so rank 1 is February.
    annee.SetElementDeRang(1, fevrier);
    // The 29th exists only in February here, so {3, 29} checks that months are not mixed up. Day
    // 40 and months 0 and 13 lie outside the table and must answer false; month 0 would otherwise
    // give rank -1.
    const struct {
        uint16_t mois, jour;
        bool present;
    } cas[] = {{2, 29, true}, {2, 28, false}, {3, 29, false}, {2, 40, false}, {13, 1, false}, {0, 29, false}};
    for (const auto& c : cas) EXPECT_EQ(annee.JourPresent(c.mois, c.jour), c.present) << c.mois << "/" << c.jour;
}

// Les lignes rangées d'un index par blocs : mêmes valeurs, mêmes positions et même capacité que le
// tableau d'indices qu'elles remplacent, au fil d'insertions et de retraits au hasard.
TEST(TableauxBase, LignesTrieesCommeUnTableauDIndices) {
    TLignesTriees blocs;
    TTableauIndices plat(512);
    // The fixed seed replays the same sequence on each run, so a failure can be reproduced.
    uint32_t graine = 12345;
    // Returns a number from 0 to n - 1; n must not be zero. The shift drops the low bits, which
    // repeat over short cycles in this kind of generator.
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    for (int tour = 0; tour < 6000; ++tour) {
        const int32_t n = plat.NombreElements();
        // About one turn in three removes and two insert, a net gain near 6000 / 3 = 2000
        // elements, enough to span several pages of 512. The test on n comes first, so the modulo
        // never sees zero.
        if (n > 0 && hasard(3) == 0) {
            const int32_t p = static_cast<int32_t>(hasard(static_cast<uint32_t>(n))) + 1;
            blocs.SupprimerPosition(p);
            plat.SupprimerPosition(p);
        } else {
            // One more position than there are elements: n + 1 appends, and it is the only choice
            // when the table is empty.
            const int32_t p = static_cast<int32_t>(hasard(static_cast<uint32_t>(n) + 1)) + 1;
            // The turn number is a value used once, so a misplaced element cannot pass for
            // another.
            blocs.Inserer(static_cast<uint32_t>(tour), p);
            plat.Inserer(static_cast<uint32_t>(tour), p);
        }
        // A full comparison on each turn would be slow, so it runs every 500 turns; 5999 is not a
        // multiple of 500 and is added to check the final state.
        if (tour % 500 == 0 || tour == 5999) {
            ASSERT_EQ(blocs.NombreElements(), plat.NombreElements());
            for (int32_t p = 1; p <= plat.NombreElements(); ++p) ASSERT_EQ(blocs[p], plat[p]) << tour << " " << p;
            TTableauIndices copie(512);
            // The capacity is compared through a flat copy made with the same step of 512 as the
            // reference table.
            blocs.CopierDans(copie);
            EXPECT_EQ(copie.NombreMaxElements(), plat.NombreMaxElements()) << tour;
        }
    }
    // Removing always at position 1 empties the structure from the front, which the random
    // removals hardly do.
    while (plat.NombreElements() > 0) {
        blocs.SupprimerPosition(1);
        plat.SupprimerPosition(1);
    }
    EXPECT_EQ(blocs.NombreElements(), 0);
    // Once emptied, the structure must accept a first insertion again.
    blocs.Inserer(7, 1);
    EXPECT_EQ(blocs[1], 7u);
}

} // namespace
} // namespace tvl::essai
