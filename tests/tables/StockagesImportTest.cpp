// The timetable staging stores: created and freed as a whole, a unique key keeping the first row,
// the other keys taking every row.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"

using namespace tvl;

namespace {

struct stkGarde {
    stkGarde() { EXPECT_TRUE(StockagesImportCreer()); }
    ~stkGarde() { StockagesImportLiberer(); }
};

std::vector<TTableStockage**> stkVariables() {
    return {&ImportCivilites, &ImportNiveaux, &ImportJoursFeries, &ImportMatieres, &ImportProfesseurs,
            &ImportClasses, &ImportGroupes, &ImportPartitions, &ImportParties, &ImportSalles,
            &ImportRelationsRessources, &ImportCours, &ImportRelationsCours, &ImportAnnulationsCours,
            &ImportCoursSubstitution, &ImportPrecisions, &ImportRegimes, &ImportEleves, &ImportElevesGroupes,
            &ImportMefs, &ImportMatieresEleves, &ImportCalendriers, &ImportResponsables, &ImportVilles,
            &ImportMotifsAbsence, &ImportAbsencesProfesseurs, &ImportPays, &ImportDisciplines};
}

template <typename Ligne>
Ligne stkVide() {
    Ligne l;
    std::memset(&l, 0, sizeof l);
    return l;
}

// Walks index `index` of the store and gives the record numbers in its order.
std::vector<uint32_t> stkOrdre(TTableStockage* t, uint32_t index) {
    std::vector<uint32_t> v;
    for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index))
        v.push_back(StockageNumeroRecordCourant(t));
    return v;
}

} // namespace

TEST(StockagesImport, CreatedAndFreedAsAWholeWithTheirIndexes) {
    EXPECT_FALSE(StockagesImportExistent());
    StockagesImportLiberer(); // never created: nothing to do
    for (TTableStockage** v : stkVariables()) EXPECT_EQ(*v, nullptr);

    ASSERT_TRUE(StockagesImportCreer());
    ASSERT_EQ(stkVariables().size(), kNombreStockagesImport);
    // Index counts as the stores declare them (index 0, the record order, included).
    const std::vector<uint32_t> index = {2, 2, 2, 3, 3, 3, 3, 3, 2, 2, 4, 4, 5, 3,
                                         3, 3, 2, 5, 4, 2, 3, 2, 2, 2, 2, 4, 2, 2};
    for (size_t i = 0; i < kNombreStockagesImport; ++i) {
        TTableStockage* t = *stkVariables()[i];
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(StockageNombreRecords(t), 0u) << i;
        EXPECT_EQ(StockageNombreIndex(t), index[i]) << i;
    }
    EXPECT_EQ(StockageTailleRecord(ImportCours), sizeof(LigneImportCours));
    EXPECT_EQ(StockageTailleRecord(ImportResponsables), sizeof(LigneImportResponsable));

    // Rows in every store, then a second creation: all empty again, none left over.
    auto civ = stkVide<LigneImportCivilite>();
    civ.Ident = 1;
    ASSERT_TRUE(AjouterLigneImport(ImportCivilites, civ));
    auto cours = stkVide<LigneImportCours>();
    cours.Ident = 7;
    ASSERT_TRUE(AjouterLigneImport(ImportCours, cours));
    auto eleve = stkVide<LigneImportEleve>();
    eleve.Eleve = 3;
    ASSERT_TRUE(AjouterLigneImport(ImportEleves, eleve));
    ASSERT_TRUE(StockagesImportCreer());
    for (TTableStockage** v : stkVariables()) EXPECT_EQ(StockageNombreRecords(*v), 0u);

    StockagesImportLiberer();
    EXPECT_FALSE(StockagesImportExistent());
    for (TTableStockage** v : stkVariables()) EXPECT_EQ(*v, nullptr);
    StockagesImportLiberer(); // twice: still nothing
    EXPECT_FALSE(AjouterLigneImport(ImportCivilites, civ)) << "no store, no row";
}

// A second row with the key of a unique index is refused and the first one stays; per store, the
// key of its unique index 1.
TEST(StockagesImport, UniqueKeyKeepsTheFirstRow) {
    stkGarde garde;
    struct Cas {
        const char* nom;
        std::function<bool(int premier)> ajouter; // the same key, a different payload
        std::function<int()> garde;               // the payload of the one row kept
        TTableStockage* table;
    };
    const std::vector<Cas> cas = {
        {"civilities by ident",
         [](int p) {
             auto l = stkVide<LigneImportCivilite>();
             l.Ident = -5; // a negative ident is a key like any other
             l.Civilite = uint32_t(p);
             return AjouterLigneImport(ImportCivilites, l);
         },
         [] { return int(EnregistrementCourant<LigneImportCivilite>(ImportCivilites).Civilite); }, ImportCivilites},
        {"public holidays by first day",
         [](int p) {
             auto l = stkVide<LigneImportJourFerie>();
             l.PremierJour = 46000;
             l.DernierJour = 46000 + p;
             return AjouterLigneImport(ImportJoursFeries, l);
         },
         [] { return int(EnregistrementCourant<LigneImportJourFerie>(ImportJoursFeries).DernierJour - 46000); },
         ImportJoursFeries},
        {"pupils by pupil handle",
         [](int p) {
             auto l = stkVide<LigneImportEleve>();
             l.Eleve = 12;
             l.Ident = p;
             return AjouterLigneImport(ImportEleves, l);
         },
         [] { return EnregistrementCourant<LigneImportEleve>(ImportEleves).Ident; }, ImportEleves},
        {"a pupil's groups by group and pupil",
         [](int p) {
             auto l = stkVide<LigneImportEleveGroupe>();
             l.Groupe = 4;
             l.Eleve = 9;
             l.NumeroImage = uint32_t(p);
             return AjouterLigneImport(ImportElevesGroupes, l);
         },
         [] { return int(EnregistrementCourant<LigneImportEleveGroupe>(ImportElevesGroupes).NumeroImage); },
         ImportElevesGroupes},
        {"a pupil's subjects by subject and pupil",
         [](int p) {
             auto l = stkVide<LigneImportMatiereEleve>();
             l.Matiere = 2;
             l.Eleve = 8;
             l.Ordre = p;
             return AjouterLigneImport(ImportMatieresEleves, l);
         },
         [] { return EnregistrementCourant<LigneImportMatiereEleve>(ImportMatieresEleves).Ordre; }, ImportMatieresEleves},
        {"courses by ident",
         [](int p) {
             auto l = stkVide<LigneImportCours>();
             l.Ident = 100;
             l.Duree = p;
             return AjouterLigneImport(ImportCours, l);
         },
         [] { return EnregistrementCourant<LigneImportCours>(ImportCours).Duree; }, ImportCours},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_TRUE(c.ajouter(1));
        EXPECT_FALSE(c.ajouter(2));
        EXPECT_EQ(StockageStatut, -2);
        EXPECT_EQ(StockageIndexEnDoublon, 1u);
        ASSERT_EQ(StockageNombreRecords(c.table), 1u);
        ASSERT_TRUE(StockageAllerAuPremier(c.table, 1));
        EXPECT_EQ(c.garde(), 1);
    }
}

// The keys that are not unique take every row, and a composite key finds and orders its rows.
TEST(StockagesImport, OtherKeysTakeEveryRowInKeyOrder) {
    stkGarde garde;
    // Two subjects with the same base handle, two pupils of one ident (different handles).
    for (int32_t ident : {1, 2}) {
        auto m = stkVide<LigneImportMatiere>();
        m.Ident = ident;
        m.Matiere = 40;
        EXPECT_TRUE(AjouterLigneImport(ImportMatieres, m));
        auto e = stkVide<LigneImportEleve>();
        e.Ident = 77;
        e.Eleve = uint32_t(ident);
        EXPECT_TRUE(AjouterLigneImport(ImportEleves, e));
    }
    EXPECT_EQ(StockageNombreRecords(ImportMatieres), 2u);
    EXPECT_EQ(StockageNombreRecords(ImportEleves), 2u);

    // Course resources: (course, kind, resource) orders by course first; kind and resource ignore
    // the course; a search fills the key and finds the row.
    struct R {
        int32_t ident, cours;
        uint8_t genre;
        int32_t ressource;
    };
    for (R r : std::vector<R>{{1, 20, 4, 3}, {2, 10, 0, 9}, {3, 10, 0, 2}, {4, 20, 0, 2}}) {
        auto l = stkVide<LigneImportRelationCours>();
        l.Ident = r.ident;
        l.Cours = r.cours;
        l.GenreRessource = r.genre;
        l.Ressource = r.ressource;
        ASSERT_TRUE(AjouterLigneImport(ImportRelationsCours, l));
    }
    EXPECT_EQ(stkOrdre(ImportRelationsCours, kIndexImportRelationsCoursCoursRessource), (std::vector<uint32_t>{3, 2, 4, 1}));
    EXPECT_EQ(stkOrdre(ImportRelationsCours, kIndexImportRelationsCoursRessource), (std::vector<uint32_t>{3, 4, 2, 1}));
    auto& b = EnregistrementCourant<LigneImportRelationCours>(ImportRelationsCours);
    b.Cours = 20;
    b.GenreRessource = 0;
    b.Ressource = 2;
    StockageChercherCle(ImportRelationsCours, kIndexImportRelationsCoursCoursRessource);
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_EQ(b.Ident, 4);

    // A negative ident (the replacement codes -1, -2) is still found by its key.
    auto a = stkVide<LigneImportAbsenceProfesseur>();
    a.Ident = 1;
    a.IdentRemplacant = -2;
    ASSERT_TRUE(AjouterLigneImport(ImportAbsencesProfesseurs, a));
    auto& ba = EnregistrementCourant<LigneImportAbsenceProfesseur>(ImportAbsencesProfesseurs);
    std::memset(&ba, 0, sizeof ba);
    ba.IdentRemplacant = -2;
    StockageChercherCle(ImportAbsencesProfesseurs, kIndexImportAbsencesProfesseursRemplacant);
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_EQ(ba.Ident, 1);
}
