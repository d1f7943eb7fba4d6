// A variant of the averages' small school whose report cards a school would print, with each figure
// worked out by hand and read back twice: from the report-card data, and from the printed PDF
// (pdftotext). What it adds, all in T1:
//   class 3B with pupil E; group GREC of A (3A) and E (3B) taught by GR, a service without class;
//   six services M1..M6 of 3A where A has 10.50 (six half points);
//   HIST of 3A with the general coefficient 15, where A has 19.50 (292.5 points, beyond 255.99);
//   two optional services OP1, OP2 grouped alone in one order with their grouping average shown.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::kEmRien;
using essai::kEmT1;

class BulletinVariante : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CreerClasse("3B"));
        classeB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 1));
        CreerRelationsPeriodeClassePourClasse(classeB);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        eleves.push_back(E);
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
        ASSERT_TRUE(GroupesCreer("GREC"));
        const uint32_t grec = NumeroCourant(UniteGroupes());
        ASSERT_TRUE(GroupeAjouterEleve(A, grec, 45900, 46200));
        ASSERT_TRUE(GroupeAjouterEleve(E, grec, 45900, 46200));

        GR = NouveauService(Matiere("Grec"), 0, grec, p2);
        Noter(Test(GR, 1, kEmT1), {EmN(11), kEmRien, kEmRien, kEmRien, EmN(17)});
        for (int i = 1; i <= 6; ++i)
            Noter(Test(NouveauService(Matiere("M" + std::to_string(i)), classe, 0, p1), 1, kEmT1), {EmN(10, 50)});
        HIST = NouveauService(Matiere("Histoire"), classe, 0, p1);
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), HIST));
        ServiceAffecterCoefficientGeneral(0, EmN(15));
        Noter(Test(HIST, 1, kEmT1), {EmN(19, 50)});
        ASSERT_TRUE(CreerSurMatiere("Options"));
        const uint32_t options = NumeroCourant(UniteSurMatieres());
        for (const auto& [nom, note] : {std::pair{"OP1", EmN(16)}, std::pair{"OP2", EmN(12)}}) {
            const uint32_t op = NouveauService(Matiere(nom), classe, 0, p1);
            ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), op));
            ASSERT_TRUE(ModifierOptionnelService(true));
            Service s = ServiceCourant();
            s.Ordre = 9;
            s.Regroupement = options;
            s.EstRegroupe = s.AfficherMoyenneRegroupement = 1;
            ASSERT_TRUE(ModifierService(s));
            Noter(Test(op, 1, kEmT1), {note});
        }

        BulletinsCreerParDefaut();
        for (uint32_t c : {classe, classeB}) ASSERT_EQ(RecupererBulletinPeriodeDeClasse(c, 1), 1u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.Rang = b.Coefficients = b.PointsObtenus = 1;
        ASSERT_TRUE(BulletinModifier(b));
    }

    uint32_t Matiere(const std::string& nom) {
        EXPECT_TRUE(CreerMatiere(nom, nom.substr(0, 3), metaFR, 0, false));
        return NumeroCourant(UniteMatieres());
    }

    uint32_t classeB = 0, E = 0, GR = 0, HIST = 0;
};

// One line of a card as its cells read: label, pupil, class, lowest, highest, rank, points, coefficient.
struct BvLigne {
    std::string Libelle, Eleve, Classe, Basse, Haute, Rang, Points, Coefficient;
};

// The instance of the test going on, which every read is given.
TDonneesBulletin* gBv = nullptr;

std::vector<BvLigne> BvLignes() {
    std::vector<BvLigne> lignes;
    const TDonneesBulletin& d = *gBv;
    for (size_t r = 0; r < d.Services.size(); ++r) {
        AllerLigneBulletin(*gBv, 0, int32_t(r));
        lignes.push_back({LireLibelleLigne(*gBv, 0), LireMoyenneEleveLigne(*gBv, 0), LireMoyenneClasseLigne(*gBv, 0), LireMoyenneBasseLigne(*gBv, 0),
                          LireMoyenneHauteLigne(*gBv, 0), LireRangLigne(*gBv, 0), LirePointsLigne(*gBv, 0), LireCoefficientLigne(*gBv, 0)});
    }
    return lignes;
}

const BvLigne* BvTrouver(const std::vector<BvLigne>& lignes, const std::string& libelle) {
    for (const BvLigne& l : lignes)
        if (l.Libelle == libelle) return &l;
    return nullptr;
}

struct BvInstance {
    TDonneesBulletin donnees;
    BvInstance() { gBv = &donnees; }
    ~BvInstance() { gBv = nullptr; }
};

// The hand-computed figures of the lines of A's card (3A) and E's (3B):
//   Grec: A 11, E 17; the group's average 14.00 on both cards, each pupil ranked in the group;
//     the extremes are those of the card's class among the group: A alone in 3A, E alone in 3B;
//   M1..M6: 10.50 x 1 = 10.5 points each; Histoire 19.50 x 15 = 292.5;
//   OP1 16 and OP2 12 optional: (16 - 10) = 6.0 and 2.0 points; their grouping line, holding only
//     optional services, counts them in full: (16 + 12) / 2 = 14.00;
//   A's total: 32.5 (French 14, maths 13.5, Latin 5) + 11 + 6 x 10.5 + 292.5 + 6 + 2 = 407.0;
//   A's general average: (13.83 + 13.33 + 11 + 6 x 10.50 + 19.50 x 15 + (15 - 10) + (16 - 10) + (12 - 10)) / 24
//     = 406.66 / 24 = 16.94.
struct BvCas {
    std::string Libelle, Eleve, Classe, Basse, Haute, Rang, Points, Coefficient;
};
const BvCas kBvCasA[] = {
    {"Grec", "11,00", "14,00", "11,00", "11,00", "2", "11,0", "01,00"},
    {"M1", "10,50", "10,50", "10,50", "10,50", "1", "10,5", "01,00"},
    {"M6", "10,50", "10,50", "10,50", "10,50", "1", "10,5", "01,00"},
    {"Histoire", "19,50", "19,50", "19,50", "19,50", "1", "292,5", "15,00"},
    {"OP1", "16,00", "16,00", "16,00", "16,00", "1", "6,0", "01,00"},
    {"OP2", "12,00", "12,00", "12,00", "12,00", "1", "2,0", "01,00"},
};
const BvCas kBvCasE[] = {
    {"Grec", "17,00", "14,00", "17,00", "17,00", "1", "17,0", "01,00"},
};

void BvVerifier(const std::vector<BvLigne>& lignes, const BvCas* debut, const BvCas* fin) {
    for (const BvCas* c = debut; c != fin; ++c) {
        SCOPED_TRACE(c->Libelle);
        const BvLigne* l = BvTrouver(lignes, c->Libelle);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Eleve, c->Eleve);
        EXPECT_EQ(l->Classe, c->Classe);
        EXPECT_EQ(l->Basse, c->Basse);
        EXPECT_EQ(l->Haute, c->Haute);
        EXPECT_EQ(l->Rang, c->Rang);
        EXPECT_EQ(l->Points, c->Points);
        EXPECT_EQ(l->Coefficient, c->Coefficient);
    }
}

TEST_F(BulletinVariante, FiguresOfTheData) {
    BvInstance instance;
    ASSERT_TRUE(PreparerBulletinEleve(*gBv, A, classe, false));
    BvVerifier(BvLignes(), std::begin(kBvCasA), std::end(kBvCasA));
    const TDonneesBulletin& d = *gBv;
    EXPECT_EQ(LireTotalPoints(*gBv), "407,0");
    EXPECT_EQ(LireMoyenneGeneraleEleve(*gBv), "16,94");
    const ServiceBulletin* options = nullptr;
    for (const ServiceBulletin& s : d.Services)
        if (s.AvecLigneRegroupement) options = &s;
    ASSERT_TRUE(options);
    EXPECT_EQ(essai::EmTexte(options->LigneRegroupement.MoyenneEleve), "14.00");

    ASSERT_TRUE(PreparerBulletinEleve(*gBv, E, classeB, false));
    BvVerifier(BvLignes(), std::begin(kBvCasE), std::end(kBvCasE));
    EXPECT_EQ(LireTotalPoints(*gBv), "17,0");
    EXPECT_EQ(LireMoyenneGeneraleEleve(*gBv), "17,00");
}

// The group service counts for its pupils whatever their class: the general average of 3B is E's.
TEST_F(BulletinVariante, GroupServiceInTheClassFigures) {
    BvInstance instance;
    ASSERT_TRUE(PreparerBulletinClasse(*gBv, ContexteCalculAffiche(), classeB, false, false));
    const std::vector<BvLigne> lignes = BvLignes();
    const BvLigne* grec = BvTrouver(lignes, "Grec");
    ASSERT_TRUE(grec);
    EXPECT_EQ(grec->Eleve, "14,00") << "the group's average on the class card";
    EXPECT_EQ(essai::EmTexte(gBv->MoyenneGeneraleBasse), "17.00");
}

class BulletinVarianteImprime : public BulletinVariante {
protected:
    void SetUp() override {
        BulletinVariante::SetUp();
        if (HasFatalFailure()) return;
        ParamImpBulletinParDefaut();
        ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = 0;
        ParamImpBulletin.ServicesSansNote = 1;
        ParamImpBulletin.Destinataires = kBulletinEtablissement;
        MiseEnPageCourante = 3;
        ParamImpBulletin.Portrait[3] = 1;
        demande_.Selection.GenreRessource = kRessourceClasses;
        demande_.Selection.Classes = {classe, classeB};
        demande_.ChoixEleves = 1;
        ancienneFenetre_ = ProcExecuterAvecFenetrePatienter;
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
        VyxPrinter().SetPrinterIndex(0);
        DestinationDessin().SetSurImprimante(true);
        ContinuerApercu = true;
    }
    void TearDown() override {
        ProcExecuterAvecFenetrePatienter = ancienneFenetre_;
        ParamImpBulletinParDefaut();
        ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = ParamImpBulletin.ServicesSansNote = 0;
        MiseEnPageCourante = 0;
        BulletinVariante::TearDown();
    }
    // The words of one line of the page that starts with the label.
    static std::vector<std::string> Ligne(const std::string& page, const std::string& libelle) {
        size_t debut = 0;
        while (debut < page.size()) {
            size_t fin = page.find('\n', debut);
            if (fin == std::string::npos) fin = page.size();
            const std::string ligne = page.substr(debut, fin - debut);
            const QStringList mots = QString::fromStdString(ligne).split(' ', Qt::SkipEmptyParts);
            if (!mots.isEmpty() && mots.front().toStdString() == libelle) {
                std::vector<std::string> r;
                for (const QString& m : mots) r.push_back(m.toStdString());
                return r;
            }
            debut = fin + 1;
        }
        return {};
    }

    DemandeImpressionBulletins demande_;
    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    TProcFenetrePatienter ancienneFenetre_;
};

// The same figures on paper: A's page is the first, E's the last (3A prints A, B and C in T1).
TEST_F(BulletinVarianteImprime, FiguresOfThePdf) {
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(BilanBulletins.CopiesImprimees, 4);
    const auto verifier = [&](int page, const BvCas* debut, const BvCas* fin) {
        const std::string texte = test::PageImprimee(page);
        for (const BvCas* c = debut; c != fin; ++c) {
            SCOPED_TRACE("page " + std::to_string(page) + ", " + c->Libelle);
            // the printed columns: pupil, class, lowest, highest, rank, points, coefficient
            const std::vector<std::string> attendus{c->Libelle, c->Eleve, c->Classe, c->Basse, c->Haute, c->Rang, c->Points};
            std::vector<std::string> lus = Ligne(texte, c->Libelle);
            EXPECT_GE(lus.size(), attendus.size()) << texte;
            for (const std::string& a : attendus)
                EXPECT_NE(std::find(lus.begin(), lus.end(), a), lus.end()) << a << "\n" << texte;
        }
        return texte;
    };
    const std::string pageA = verifier(1, std::begin(kBvCasA), std::end(kBvCasA));
    EXPECT_NE(pageA.find("407,0"), std::string::npos) << pageA;
    EXPECT_NE(pageA.find("16,94"), std::string::npos) << pageA;
    verifier(4, std::begin(kBvCasE), std::end(kBvCasE));
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")),
                         essai::DossierArtefacts() + "/bulletin-variante-A"});
    p.waitForFinished(60000);
}

} // namespace
