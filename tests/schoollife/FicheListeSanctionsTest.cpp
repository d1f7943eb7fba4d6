// The sanction list docked in a host as the sanctions page docks it, over the fixture timetable with
// a user logged in: the cells a warning, a reprimand and the two exclusions draw, the notification
// block folded by a click on its title, the criteria labels, the weeks of a period starting on a
// Sunday, the entry window hidden for two natures, the selection kept from the other sanction
// screen, every selected sanction deleted (base written and read back) and a refusal told, the date,
// reason, decider and comment changed in place and read back from the base, and a reader's list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// A set copied in and out of a global one.
struct CopieEnsembleListeSanctions {
    LongSet e{};
    explicit CopieEnsembleListeSanctions(const LongSet& de) {
        LongSetInitialiser(e);
        LongSetCopier(de, e);
    }
    ~CopieEnsembleListeSanctions() { LongSetLiberer(e); }
    CopieEnsembleListeSanctions(const CopieEnsembleListeSanctions&) = delete;
    CopieEnsembleListeSanctions& operator=(const CopieEnsembleListeSanctions&) = delete;
};

class ListeSanctionsEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<uint8_t> blocs_{BlocsListeSanction};
    essai::GardeCrochet<int> mode_{ModeFenetreSanction}, modeListe_{ModeSaisieListeSanctions};
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    essai::GardeCrochet<std::function<decltype(SaisirTexteDansRectangle)>> texte_{ProcSaisirTexteDansRectangle};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<bool> consultationForcee_{ConsultationForcee};
    std::optional<CopieEnsembleListeSanctions> classesMemorisees, agents, classes, natures;
    double criteresDe = 0, criteresA = 0;
    int sousEcranAvant = 0;
    std::vector<uint32_t> elevesAvant;
    std::unique_ptr<QWidget> hote;
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    std::deque<int> reponses; // yes once they run out
    uint32_t avertissement = 0, blame = 0, temporaire = 0, definitive = 0, noel = 0, motif = 0;
    // ALICE: a warning on Monday 5 October and a temporary exclusion decided on the 6th for the 7th
    // and 8th; BRUNO: a reprimand on the 7th; CLARA: a definitive exclusion decided on the 8th from
    // Monday 12 October.
    uint32_t sAvertissement = 0, sTemporaire = 0, sBlame = 0, sDefinitive = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return Q::Jour(15, 10) + 0.5; };
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        sousEcranAvant = SousEcranSanctionsCourant();
        DefinirSousEcranSanctionsCourant(0);
        elevesAvant = ElevesCourants();
        classesMemorisees.emplace(SelectionClassesMemorisee);
        NaturesSanctionCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        if (FonctionsCompter() == 0) CreerFonctionsParDefaut();
        ASSERT_TRUE(CreerFonction("CPE", true) || FonctionsTrouverParNom("CPE"));
        const uint32_t cpe = StockageNumeroRecordCourant(UniteFonctions().Table());
        ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
        ASSERT_TRUE(ModifierFonctionAgent(cpe));
        ASSERT_TRUE(ModifierAutorisationSanctionAgent(true));
        noel = StockageNumeroRecordCourant(UniteAgents().Table());
        for (uint8_t genre = kSanctionAvertissement; genre <= kSanctionExclusionDefinitive; ++genre) {
            uint32_t n = 0;
            for (uint32_t candidate : NaturesSanctionNumeros())
                if (NatureSanctionDonnerGenre(candidate) == genre) n = candidate;
            ASSERT_NE(n, 0u) << int(genre);
            (genre == 0 ? avertissement : genre == 1 ? blame : genre == 2 ? temporaire : definitive) = n;
        }
        // the second behaviour reason, so that choosing the first one changes it
        ASSERT_TRUE(ObjetsDossierAllerAuNieme(2, 0));
        motif = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        sAvertissement = Creer(e.alice, avertissement, Q::Jour(5, 10));
        sTemporaire = Creer(e.alice, temporaire, Q::Jour(6, 10), Q::Jour(7, 10), Q::Jour(8, 10), 2);
        sBlame = Creer(e.bruno, blame, Q::Jour(7, 10));
        sDefinitive = Creer(e.clara, definitive, Q::Jour(8, 10), Q::Jour(12, 10));
        // every class, decider and nature, the whole year; the criteria put back at the end
        agents.emplace(CriteresSanctions.Agents);
        classes.emplace(CriteresSanctions.Classes);
        natures.emplace(CriteresSanctions.Natures);
        criteresDe = CriteresSanctions.De;
        criteresA = CriteresSanctions.A;
        CriteresSanctionsInitialiser(CriteresSanctions);
        LongSetVider(SelectionClassesMemorisee);
        LongSetAjouter(e.sixieme, SelectionClassesMemorisee);
        LongSetAjouter(e.cinquieme, SelectionClassesMemorisee);
        PeriodeListesDisciplineDe = quinzaine.calendrier.PremierJour;
        PeriodeListesDisciplineA = quinzaine.calendrier.DernierJour;
        BlocsListeSanction = kBlocsListeSanctionParDefaut;
        ModeSaisieListeSanctions = 0;
        LongSetVider(SanctionsSelectionnees);
    }
    void TearDown() override {
        MasquerListeSanctions();
        hote.reset();
        LibererFichesOuvertes();
        LongSetVider(SanctionsSelectionnees);
        if (classesMemorisees) LongSetCopier(classesMemorisees->e, SelectionClassesMemorisee);
        if (agents) LongSetCopier(agents->e, CriteresSanctions.Agents);
        if (classes) LongSetCopier(classes->e, CriteresSanctions.Classes);
        if (natures) LongSetCopier(natures->e, CriteresSanctions.Natures);
        CriteresSanctions.De = criteresDe;
        CriteresSanctions.A = criteresA;
        ElevesCourants() = elevesAvant;
        DefinirSousEcranSanctionsCourant(sousEcranAvant);
        EssaiEmploiDuTemps::TearDown();
    }

    uint32_t Creer(uint32_t eleve, uint32_t nature, double date, double debut = 0, double fin = 0, float duree = 0) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = nature;
        s.ObjetDossier = motif;
        s.Date = date;
        s.Debut = debut;
        s.Fin = fin;
        s.Duree = duree;
        EXPECT_TRUE(SanctionCreerDansDossier(s, motif));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }

    TFicheAffListeSanction* Ouvrir() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1400, 700);
            hote->show();
        }
        AfficherListeSanctions(hote.get());
        TFicheAffListeSanction* f = FicheAffListeSanction();
        if (!f || !ListeSanctionsAffichee()) return nullptr;
        f->PanelFond->SetBounds(0, 0, 1400, 700);
        f->Disposer();
        QApplication::processEvents();
        return f;
    }
    static std::set<uint32_t> Listees() {
        std::set<uint32_t> s;
        for (uint32_t p = 1; p <= LignesSanctionsNombre(); ++p)
            if (const auto l = LigneSanctionALaPosition(p)) s.insert(l->Sanction);
        return s;
    }
    static std::set<uint32_t> Choisies(TFicheAffListeSanction* f) {
        std::set<uint32_t> s;
        for (int i = 1; i <= f->ListeSanctions->NombreLignesSelectionnees(); ++i)
            if (const auto l = LigneSanctionALaPosition(uint32_t(f->ListeSanctions->LigneSelectionnee(i)))) s.insert(l->Sanction);
        return s;
    }
    static int Rangee(TFicheAffListeSanction* f, uint32_t sanction) {
        return int(PositionLigneSanction(sanction)) + f->ListeSanctions->Liste->FixedRows() - 1;
    }
    static vcl::TRect Cellule(TFicheAffListeSanction* f, const std::string& colonne, int rangee) {
        auto* l = f->ListeSanctions->Liste;
        return l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
    }
    static QPoint Milieu(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    static void Cliquer(TFicheAffListeSanction* f, uint32_t sanction, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(f->ListeSanctions->Liste->Controle(), Qt::LeftButton, m, Milieu(Cellule(f, "ColNomEleve", Rangee(f, sanction))));
        QApplication::processEvents();
    }
    static void Editer(TFicheAffListeSanction* f, uint32_t sanction, const char* colonne) {
        QTest::mouseDClick(f->ListeSanctions->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, colonne, Rangee(f, sanction))));
        QApplication::processEvents();
    }
    static std::string Bulle(TFicheAffListeSanction* f, const std::string& colonne, uint32_t sanction) {
        auto* l = f->ListeSanctions->Liste;
        return f->TexteBulleListeSanctions(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)), int(PositionLigneSanction(sanction)));
    }
    static int Gris(TFicheAffListeSanction* f, const vcl::TRect& r) {
        QApplication::processEvents();
        const QImage img = f->ListeSanctions->Liste->Controle()->grab().toImage();
        int n = 0;
        for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
            for (int x = r.Left + 1; x < r.Right - 3; ++x)
                if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.red() == 0xE1 && c.green() == 0xE1 && c.blue() == 0xE1) ++n;
                }
        return n;
    }
    static bool EntreeMontree() { return PanneauSaisieSanction() && !PanneauSaisieSanction()->isHidden(); }
    static size_t ElementsDe(uint32_t sanction) {
        size_t n = 0;
        ElementsDossierParcourirDe(kElementSanction, sanction,
                                   [](void* p) {
                                       ++*static_cast<size_t*>(p);
                                       return false;
                                   },
                                   &n);
        return n;
    }
    // The sanction of that decision date after the base was read again.
    static std::optional<Sanction> DuJour(double date) {
        TTableStockage* t = UniteSanctions().Table();
        for (bool ok = t && StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (SanctionCourante().Date == date) return SanctionCourante();
        return std::nullopt;
    }
    void EnregistrerEtRelire() {
        MasquerListeSanctions();
        LibererFichesOuvertes();
        const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

// A warning and a reprimand have grey period and duration cells; a temporary exclusion shows both;
// a definitive one a period from its start and a grey duration.
TEST_F(ListeSanctionsEcran, PeriodeEtDureeSelonLaNature) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(Listees(), (std::set<uint32_t>{sAvertissement, sTemporaire, sBlame, sDefinitive}));
    struct Cas {
        const char* nom;
        uint32_t sanction;
        bool periodeGrise, dureeGrise;
        std::string periode; // the start of its text
        std::string duree;   // the table's text, whole in the hint where the narrow cell cuts it
    };
    const std::vector<Cas> cas = {
        {"warning", sAvertissement, true, true, "", ""},
        {"reprimand", sBlame, true, true, "", ""},
        {"temporary exclusion", sTemporaire, false, false, "du 07/10 au 08/10", "2 jours"},
        {"definitive exclusion", sDefinitive, false, true, "A partir du 12/10", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int rangee = Rangee(f, c.sanction);
        const int periode = Gris(f, Cellule(f, "ColPeriodeSanction", rangee)), duree = Gris(f, Cellule(f, "ColDureeSanction", rangee));
        if (c.periodeGrise) EXPECT_GT(periode, 20);
        else EXPECT_LT(periode, 10);
        if (c.dureeGrise) EXPECT_GT(duree, 20);
        else EXPECT_LT(duree, 10);
        EXPECT_EQ(Bulle(f, "ColPeriodeSanction", c.sanction), c.periode);
        EXPECT_EQ(Bulle(f, "ColDureeSanction", c.sanction), c.duree);
    }
    EXPECT_NE(f->PanelTitre->Caption().find("(4 "), std::string::npos) << f->PanelTitre->Caption();
    EXPECT_EQ(f->ListeSanctionsSurAccederInfoFantome(int(PositionLigneSanction(sBlame))),
              LigneSanctionDe(sBlame)->LibelleNature.Texte() + " " + T("EcnAffListePunitionDe") + " " + LigneSanctionDe(sBlame)->NomEleve.Texte());
    test::SauverImage(f->PanelFond, "liste-sanctions-administrateur");
    // no guardian takes SMS: the grey cells' text stays dark on a selected row
    Cliquer(f, sBlame);
    QApplication::processEvents();
    const QImage img = f->ListeSanctions->Liste->Controle()->grab().toImage();
    const vcl::TRect sms = Cellule(f, "ColSMSType", Rangee(f, sBlame));
    int sombres = 0;
    for (int y = sms.Top + 1; y < sms.Bottom - 1; ++y)
        for (int x = sms.Left + 1; x < sms.Right - 1; ++x)
            if (img.pixelColor(x, y).lightness() < 110) ++sombres;
    EXPECT_GT(sombres, 10) << "the no-recipient text";
}

// A click on the notification block's title folds it down to the class, pupil, nature and reason;
// the publipostage block folds its two template columns; a second click unfolds.
TEST_F(ListeSanctionsEcran, BlocsRepliesParUnClicSurLeurTitre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    auto* l = f->ListeSanctions;
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColNatureSanction", 0)));
    QApplication::processEvents();
    EXPECT_EQ(BlocsListeSanction & 1, 0);
    for (const char* cachee : {"ColDateDemandeSanction", "ColPeriodeSanction", "ColDureeSanction", "ColDecideurSanction", "ColCommentaire"})
        EXPECT_FALSE(l->EstColonneNommeeAffichee(cachee)) << cachee;
    for (const char* restee : {"ColNomClasse", "ColNomEleve", "ColNatureSanction", "ColMotifSanction", "ColLettreType", "ColLettre"})
        EXPECT_TRUE(l->EstColonneNommeeAffichee(restee)) << restee;
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColLettre", 0)));
    EXPECT_EQ(BlocsListeSanction, 0);
    EXPECT_FALSE(l->EstColonneNommeeAffichee("ColLettreType"));
    EXPECT_FALSE(l->EstColonneNommeeAffichee("ColSMSType"));
    EXPECT_TRUE(l->EstColonneNommeeAffichee("ColSMS"));
    test::SauverImage(f->PanelFond, "liste-sanctions-blocs-replies-administrateur");
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColNatureSanction", 0)));
    EXPECT_EQ(BlocsListeSanction, 1);
    EXPECT_TRUE(l->EstColonneNommeeAffichee("ColCommentaire"));
    // a click over the pupil's columns only applies the blocks
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColNomEleve", 0)));
    EXPECT_EQ(BlocsListeSanction, 1);
}

// Every decider and every nature: "(Tous)" and "(Toutes)"; one nature left out: the count over the
// natures and the no-nature entry, with the first label; the rows follow the criteria.
TEST_F(ListeSanctionsEcran, LibellesDesCriteres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LabelDemandeursChoisis->Caption(), "(" + T("EcnAffListeSanctionTous") + ")");
    EXPECT_EQ(f->LabelNaturesChoisies->Caption(), "(" + T("EcnAffListeSanctionToutes") + ")");
    EXPECT_EQ(f->LabelClassesChoisies->Caption(), "(" + T("EcnAffRecapRepasAbsRetToutes") + ")");
    LongSetSupprimer(blame, CriteresSanctions.Natures);
    LongSetSupprimer(e.cinquieme, CriteresSanctions.Classes);
    ActualiserListeSanctions();
    const uint32_t total = NaturesSanctionNombre() + 1;
    const std::string naturesAttendu = "(" + std::to_string(total - 1) + "/" + std::to_string(total) + " : " + T("TvlConstAucune") + "...)";
    EXPECT_EQ(f->LabelNaturesChoisies->Caption(), naturesAttendu);
    std::string sixieme;
    LireNomClasse(e.sixieme, sixieme);
    EXPECT_EQ(f->LabelClassesChoisies->Caption().rfind("(1/", 0), 0u) << f->LabelClassesChoisies->Caption();
    EXPECT_EQ(f->LabelClassesChoisies->Hint(), sixieme);
    EXPECT_EQ(Listees(), (std::set<uint32_t>{sAvertissement, sTemporaire, sDefinitive})) << "CLARA was in 6A when she was sanctioned";
    // without any decider, only the sanctions without one
    LongSetVider(CriteresSanctions.Agents);
    LongSetAjouter(noel, CriteresSanctions.Agents);
    ActualiserListeSanctions();
    EXPECT_TRUE(Listees().empty());
    EXPECT_EQ(f->LabelDemandeursChoisis->Caption().rfind("(1/" + std::to_string(CompterAgentsAutorisesSanction() + 1) + " : ", 0), 0u)
        << f->LabelDemandeursChoisis->Caption();
}

struct CasSemainesListeSanctions {
    const char* nom;
    double debut, fin;
    int32_t premiere, derniere;
};

// The weeks shown hold the period's first and last days: a period starting on a Sunday begins
// with the week of that Sunday, one ending on a Monday ends with that Monday's week.
TEST_F(ListeSanctionsEcran, SemainesDeLaPeriode) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const double lundi = std::trunc(OrigineGrille());
    // the grid's week 6 is Monday 5 to Sunday 11 October
    ASSERT_EQ(Q::Jour(5, 10), lundi + 35);
    const std::vector<CasSemainesListeSanctions> cas = {
        {"Sunday to Tuesday", Q::Jour(11, 10), Q::Jour(13, 10), 6, 7},
        {"Monday to Sunday", Q::Jour(5, 10), Q::Jour(11, 10), 6, 6},
        {"Monday to the next Monday", Q::Jour(5, 10), Q::Jour(12, 10), 6, 7},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(SemainesDeLaPeriodeDiscipline(c.debut, c.fin), std::make_pair(c.premiere, c.derniere));
    }
    PeriodeListesDisciplineDe = Q::Jour(11, 10);
    PeriodeListesDisciplineA = Q::Jour(13, 10);
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(CriteresSanctions.De, Q::Jour(11, 10));
    const TCustomDomaine* d = f->DomaineSanction->LireDomaine(1);
    ASSERT_TRUE(d);
    for (int32_t w = 1; w <= 9; ++w) EXPECT_EQ(d->Domaine.Contient(w), w == 6 || w == 7) << w;
    EXPECT_EQ(Listees(), (std::set<uint32_t>{})) << "none decided from the 11th to the 13th";
    // the period is kept for the next showing
    MasquerListeSanctions();
    EXPECT_EQ(PeriodeListesDisciplineDe, Q::Jour(11, 10));
    EXPECT_EQ(PeriodeListesDisciplineA, Q::Jour(13, 10));
}

// Weeks 6 and 8 chosen on the selector become 6 to 8, the period Monday 5 to Sunday 25 October;
// emptied, the selector takes back the last week; the rows follow the period each time.
TEST_F(ListeSanctionsEcran, SemainesChoisiesDonnentLaPeriode) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    TCustomDomaine* d = f->DomaineSanction->LireDomaine(1);
    ASSERT_TRUE(d);
    const auto changer = [&](std::initializer_list<int32_t> semaines) {
        f->SemainesListe.SurPreModification();
        TypeDomaineHebdomadaire w{};
        for (int32_t n : semaines) w.Ajouter(n);
        d->DefinirDomaine(w);
        f->SemainesListe.SurPostModification();
    };
    changer({6, 8});
    for (int32_t w = 1; w <= 9; ++w) EXPECT_EQ(d->Domaine.Contient(w), w >= 6 && w <= 8) << w;
    EXPECT_EQ(CriteresSanctions.De, Q::Jour(5, 10));
    EXPECT_EQ(CriteresSanctions.A, Q::Jour(25, 10));
    EXPECT_EQ(Listees().size(), 4u);
    changer({});
    for (int32_t w = 1; w <= 9; ++w) EXPECT_EQ(d->Domaine.Contient(w), w == 8) << w;
    EXPECT_TRUE(Listees().empty()) << "nothing decided in the week of the 19th";
}

// Sorting on the date keeps the chosen sanction chosen; the typed search finds a pupil's first row
// only while the first cursor is on the names.
TEST_F(ListeSanctionsEcran, TriEtRechercheTapee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ListeSanctions->LireColonneTri(1), "ColNomClasse");
    Cliquer(f, sBlame);
    f->ListeSanctions->DefinirColonneTri(1, "ColDateDemandeSanction");
    f->ListeSanctions->DefinirColonneTri(2, "ColNomEleve");
    f->ListeSanctionsSurTrierColonnes();
    std::vector<uint32_t> ordre;
    for (uint32_t p = 1; p <= LignesSanctionsNombre(); ++p) ordre.push_back(LigneSanctionALaPosition(p)->Sanction);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{sAvertissement, sTemporaire, sBlame, sDefinitive}));
    EXPECT_EQ(Choisies(f), (std::set<uint32_t>{sBlame}));
    EXPECT_EQ(f->ListeSanctions->LigneSelectionnee(1), int(PositionLigneSanction(sBlame)));
    EXPECT_EQ(f->ListeSanctionsSurParseur("CLA"), f->ListeSanctions->Liste->Courante().Y - f->ListeSanctions->Liste->FixedRows() + 1)
        << "not on the names: the current row";
    f->ListeSanctions->DefinirColonneTri(1, "ColNomEleve");
    f->ListeSanctions->DefinirColonneTri(2, "ColDateDemandeSanction");
    f->ListeSanctionsSurTrierColonnes();
    EXPECT_EQ(f->ListeSanctionsSurParseur("CLA"), int(PositionLigneSanction(sDefinitive)));
    EXPECT_EQ(f->ListeSanctionsSurParseur("ALI"), int(PositionLigneSanction(sAvertissement)));
    EXPECT_EQ(f->ListeSanctionsSurParseur("ZZZ"), -1);
}

// The entry window beside the list shows for rows of one nature and hides as soon as two natures
// are selected, docked or floating; the button docks it from the hidden mode, and closing the
// floating window brings the list back to mode 0.
TEST_F(ListeSanctionsEcran, DeuxNaturesCachentLaFenetreDeSaisie) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t autre = Creer(e.bruno, avertissement, Q::Jour(9, 10));
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        MasquerListeSanctions();
        LongSetVider(SanctionsSelectionnees);
        ModeSaisieListeSanctions = mode;
        TFicheAffListeSanction* f = Ouvrir();
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->BtnAfficherInterfaceSaisie->Enabled());
        EXPECT_FALSE(EntreeMontree());
        Cliquer(f, sAvertissement);
        EXPECT_TRUE(EntreeMontree());
        Cliquer(f, autre, Qt::ControlModifier);
        EXPECT_TRUE(EntreeMontree()) << "two warnings";
        if (mode == 1) {
            EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), PanneauSaisieSanction()->width() + 15);
        } else {
            EXPECT_TRUE(FicheSaisieSanction()->isVisible());
        }
        Cliquer(f, sBlame, Qt::ControlModifier);
        EXPECT_FALSE(EntreeMontree()) << "a reprimand among them";
        if (mode == 2) {
            EXPECT_FALSE(FicheSaisieSanction()->isVisible());
        }
        EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), 0);
        Cliquer(f, sBlame);
        EXPECT_TRUE(EntreeMontree());
        if (mode == 2) {
            FicheSaisieSanction()->close();
            QApplication::processEvents();
            EXPECT_EQ(ModeSaisieListeSanctions, 0);
            EXPECT_FALSE(f->BtnAfficherInterfaceSaisie->Down());
        }
    }
    MasquerListeSanctions();
    ModeSaisieListeSanctions = 0;
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, sTemporaire);
    EXPECT_FALSE(EntreeMontree());
    QTest::mouseClick(f->BtnAfficherInterfaceSaisie, Qt::LeftButton);
    EXPECT_EQ(ModeFenetreSanction, 1);
    EXPECT_EQ(ModeSaisieListeSanctions, 1);
    ASSERT_TRUE(EntreeMontree());
    EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), PanneauSaisieSanction()->width() + 15);
    test::SauverImage(f->PanelFond, "liste-sanctions-saisie-administrateur");
}

// The decider chosen in the docked entry window goes to both selected sanctions; their rows follow
// and stay selected.
TEST_F(ListeSanctionsEcran, LaFenetreDeSaisieEcritChaqueSanctionChoisie) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t autre = Creer(e.bruno, avertissement, Q::Jour(9, 10));
    ModeSaisieListeSanctions = 1;
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, sAvertissement);
    Cliquer(f, autre, Qt::ControlModifier);
    TFicheSaisieSanction* saisie = FicheSaisieSanction();
    ASSERT_TRUE(saisie);
    ASSERT_TRUE(EntreeMontree());
    const auto& d = saisie->Decideurs;
    const auto it = std::find(d.begin(), d.end(), noel);
    ASSERT_NE(it, d.end());
    QComboBox* combo = saisie->CBDecideur;
    combo->setFocus();
    combo->showPopup();
    QApplication::processEvents();
    QTest::keyClick(combo->view(), Qt::Key_Home);
    for (auto i = d.begin(); i != it; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QApplication::processEvents();
    for (uint32_t s : {sAvertissement, autre}) {
        EXPECT_EQ(LireEnregistrement<Sanction>(s)->Demandeur, noel) << s;
        EXPECT_EQ(LigneSanctionDe(s)->NomDecideur.Texte(), Bulle(f, "ColDecideurSanction", s));
        EXPECT_FALSE(LigneSanctionDe(s)->NomDecideur.Texte().empty());
    }
    EXPECT_EQ(LireEnregistrement<Sanction>(sBlame)->Demandeur, 0u) << "not selected";
    EXPECT_EQ(Choisies(f), (std::set<uint32_t>{sAvertissement, autre}));
}

// The selection the sanctions of the selected pupils left is selected again when the list shows,
// for the sanctions it lists; one it does not list is not written to by the entry window.
TEST_F(ListeSanctionsEcran, SelectionPartageeRetrouvee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t horsPeriode = Creer(e.alice, avertissement, Q::Jour(20, 10));
    PeriodeListesDisciplineDe = Q::Jour(5, 10);
    PeriodeListesDisciplineA = Q::Jour(11, 10);
    for (uint32_t s : {sAvertissement, sDefinitive, horsPeriode}) LongSetAjouter(s, SanctionsSelectionnees);
    ModeSaisieListeSanctions = 1;
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(Choisies(f), (std::set<uint32_t>{sAvertissement, sDefinitive}));
    LongSet lues{};
    LongSetInitialiser(lues);
    EXPECT_TRUE(SanctionsSelectionneesListe(lues));
    EXPECT_EQ(lues.Nombre, 2u);
    LongSetLiberer(lues);
    // the window took the rows shown: the comment typed goes to those two only
    ASSERT_TRUE(FicheSaisieSanction());
    EXPECT_EQ(FicheSaisieSanction()->SanctionsEnSaisie.Nombre, 2u);
}

struct CasSuppressionListeSanctions {
    const char* nom;
    int reponse;
    std::vector<int> choisies; // indexes in the fixture's four, the first clicked alone
    size_t restent;
};

// The Delete key asks once with the count; yes deletes every selected sanction with its pupil-file
// element, the base written and read back agreeing.
TEST_F(ListeSanctionsEcran, SuppressionDeChaqueSanctionChoisie) {
    const std::vector<CasSuppressionListeSanctions> cas = {
        {"declined", vcl::mrNo, {0, 1, 2}, 4},
        {"one", vcl::mrYes, {2}, 3},
        {"three", vcl::mrYes, {3, 0, 1}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        SanctionsSupprimerToutes();
        const std::vector<uint32_t> s = {Creer(e.alice, avertissement, Q::Jour(5, 10)), Creer(e.alice, temporaire, Q::Jour(6, 10)),
                                         Creer(e.bruno, blame, Q::Jour(7, 10)), Creer(e.clara, definitive, Q::Jour(8, 10))};
        TFicheAffListeSanction* f = Ouvrir();
        ASSERT_TRUE(f);
        for (size_t i = 0; i < c.choisies.size(); ++i) Cliquer(f, s[size_t(c.choisies[i])], i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
        ASSERT_EQ(Choisies(f).size(), c.choisies.size());
        messages.clear();
        reponses = {c.reponse};
        QTest::keyClick(f->ListeSanctions->Liste->Controle(), Qt::Key_Delete);
        QApplication::processEvents();
        const std::string objet = c.choisies.size() == 1 ? T("EcnAffListeSanctionLaSanctionSelectionnee")
                                                         : T("EcnAffListePunitionLes") + " " + std::to_string(c.choisies.size()) + " " +
                                                               T("EcnAffListeSanctionSanctionsSelectionnees");
        EXPECT_EQ(messages, (std::vector<std::string>{T("TvlConstVoulezVoussupprimer") + " " + objet + " ?"})) << "asked once, nothing refused";
        EXPECT_EQ(LignesSanctionsNombre(), c.restent);
        for (uint32_t n : s) {
            if (!LireEnregistrement<Sanction>(n)) {
                EXPECT_EQ(ElementsDe(n), 0u) << "the file's element goes with its sanction";
            }
        }
        EnregistrerEtRelire();
        EXPECT_EQ(SanctionsNombre(), c.restent);
    }
}

// A deletion the base does not take (the station put in consultation meanwhile) is told, naming
// each sanction refused on a line of its own, and the sanctions stay listed.
TEST_F(ListeSanctionsEcran, SuppressionRefuseeSignalee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, sAvertissement);
    Cliquer(f, sBlame, Qt::ControlModifier);
    ConsultationForcee = true;
    messages.clear();
    QTest::keyClick(f->ListeSanctions->Liste->Controle(), Qt::Key_Delete);
    QApplication::processEvents();
    ConsultationForcee = false;
    ASSERT_FALSE(messages.empty());
    const std::string& m = messages.back();
    EXPECT_EQ(m.rfind(T("EcnAffSaisieSanctionSuppressionRefusee"), 0), 0u) << m;
    EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 2) << m;
    EXPECT_EQ(Listees().size(), 4u);
}

struct CasDateListeSanctions {
    const char* nom;
    double choisie, attendue;
    bool message;
};

// The date typed in place: an open day as it is; a Saturday after the Friday holiday goes to the
// Thursday after the calendar's message; written to the base and read back.
TEST_F(ListeSanctionsEcran, DateEnPlaceAuJourOuvre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    const std::vector<CasDateListeSanctions> cas = {
        {"an open day", Q::Jour(13, 10), Q::Jour(13, 10), false},
        {"a Saturday after a holiday", Q::Jour(17, 10), Q::Jour(15, 10), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        double bas = 0;
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double min, double, bool, TTestToucheValidation,
                                          TypeToucheDeValidation& touche, double& date) {
            bas = min;
            date = c.choisie;
            touche = tvRetour;
            return true;
        };
        messages.clear();
        Editer(f, sBlame, "ColDateDemandeSanction");
        EXPECT_EQ(!messages.empty(), c.message);
        EXPECT_EQ(LireEnregistrement<Sanction>(sBlame)->Date, c.attendue);
        EXPECT_EQ(LigneSanctionDe(sBlame)->DateDecision, c.attendue);
        EXPECT_EQ(bas, Q::Jour(1)) << "from BRUNO's arrival";
    }
    EnregistrerEtRelire();
    EXPECT_TRUE(DuJour(Q::Jour(15, 10)).has_value());
}

// A row of a pick list clicked with the mouse, then its validation button.
void ChoisirRangeeListeSanctions(TVyxSortedStringList* liste, int rangee, QWidget* valider) {
    vcl::TRect r;
    liste->Liste->RectangleCellule(0, rangee, r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
    QTest::mouseClick(valider, Qt::LeftButton, {}, valider->rect().center());
}

// The reason and the decider chosen in their pick lists with the mouse, the comment typed over its
// cell: each goes to the edited sanction alone, its row follows, and the base read back has them.
TEST_F(ListeSanctionsEcran, MotifDecideurEtCommentaireEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(1, 0));
    const uint32_t premierMotif = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, sBlame);
    QString titre;
    int rangees = 0;
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
            titre = d->windowTitle();
            rangees = d->ListeSelection->Liste->RowCount() - d->ListeSelection->Liste->FixedRows();
            // a sanction always has a reason: the first row is the first behaviour reason
            ChoisirRangeeListeSanctions(d->ListeSelection, d->ListeSelection->Liste->FixedRows(), d->BoutonValider);
        });
        Editer(f, sBlame, "ColMotifSanction");
    }
    EXPECT_EQ(titre, vcl::AnsiToQString(T("EcnSelectionSelectionnerMotif")));
    EXPECT_EQ(rangees, int(ObjetsDossierCompter(0))) << "no row for no reason";
    EXPECT_EQ(LireEnregistrement<Sanction>(sBlame)->ObjetDossier, premierMotif);
    EXPECT_EQ(LireEnregistrement<Sanction>(sAvertissement)->ObjetDossier, motif) << "only the edited one";
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
            titre = d->windowTitle();
            ChoisirRangeeListeSanctions(d->ListeSelection, d->ListeSelection->Liste->FixedRows() + 1, d->BoutonValider);
        });
        Editer(f, sBlame, "ColDecideurSanction");
    }
    EXPECT_EQ(titre, vcl::AnsiToQString(T("EcnSelectionPersonnelSanction")));
    EXPECT_EQ(LireEnregistrement<Sanction>(sBlame)->Demandeur, noel);
    EXPECT_FALSE(LigneSanctionDe(sBlame)->NomDecideur.Texte().empty());
    int longueur = 0;
    ProcSaisirTexteDansRectangle = [&](QWidget*, const vcl::TRect&, int max, bool, bool, TTestToucheValidation, TypeToucheDeValidation&,
                                       std::string& texte, bool) {
        longueur = max;
        texte = "Insolence en cours";
        return true;
    };
    Editer(f, sBlame, "ColCommentaire");
    EXPECT_EQ(longueur, 255);
    EXPECT_EQ(LireEnregistrement<Sanction>(sBlame)->Commentaire.Texte(), "Insolence en cours");
    EXPECT_EQ(Bulle(f, "ColCommentaire", sBlame), "Insolence en cours");
    EnregistrerEtRelire();
    const auto lue = DuJour(Q::Jour(7, 10));
    ASSERT_TRUE(lue.has_value());
    EXPECT_EQ(lue->ObjetDossier, premierMotif);
    EXPECT_EQ(lue->Demandeur, noel);
    EXPECT_EQ(lue->Commentaire.Texte(), "Insolence en cours");
}

// A reader sees every sanction but selects, edits and deletes nothing.
TEST_F(ListeSanctionsEcran, ConsultationNeSelectionneRien) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    bool ouvert = false;
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation, TypeToucheDeValidation&,
                                      double&) {
        ouvert = true;
        return false;
    };
    TFicheAffListeSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Modifiable());
    EXPECT_EQ(Listees().size(), 4u);
    Cliquer(f, sBlame);
    EXPECT_TRUE(Choisies(f).empty());
    SelectionnerToutesSanctionsListe();
    EXPECT_TRUE(Choisies(f).empty());
    Editer(f, sBlame, "ColDateDemandeSanction");
    EXPECT_FALSE(ouvert);
    messages.clear();
    QTest::keyClick(f->ListeSanctions->Liste->Controle(), Qt::Key_Delete);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(SanctionsNombre(), 4u);
    test::SauverImage(f->PanelFond, "liste-sanctions-consultation");
}

struct CasEnseignantListeSanctions {
    const char* nom;
    bool saisir; // his profile's right to enter sanctions
    const char* image;
};

// A teacher sees the list as the others; his profile's right to enter sanctions decides whether he
// selects, edits in place and deletes.
TEST_F(ListeSanctionsEcran, EnseignantSelonSonProfil) {
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    const std::vector<CasEnseignantListeSanctions> cas = {
        {"teacher who may not", false, nullptr},
        {"teacher who may give sanctions", true, "liste-sanctions-enseignant"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            TTableStockage* t = UniteAutorisationsProf().Table();
            TPositionSauvee profs(UniteProfesseurs().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), e.leroy));
            ASSERT_TRUE(StockageAllerAuRecord(t, ProfesseurCourant().Autorisation));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[36] = 1;
            r.ModeEnseignant[37] = c.saisir;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        essai::ConnexionNotes professeur;
        ASSERT_TRUE(professeur.ConnecterProfesseur(e.leroy));
        ASSERT_TRUE(ModeEnseignant());
        bool ouvert = false;
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                          TypeToucheDeValidation&, double&) {
            ouvert = true;
            return false;
        };
        TFicheAffListeSanction* f = Ouvrir();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Modifiable(), c.saisir);
        EXPECT_EQ(Listees().size(), 4u);
        Cliquer(f, sBlame);
        EXPECT_EQ(Choisies(f), c.saisir ? std::set<uint32_t>{sBlame} : std::set<uint32_t>{});
        Editer(f, sBlame, "ColDateDemandeSanction");
        EXPECT_EQ(ouvert, c.saisir);
        if (c.image) test::SauverImage(f->PanelFond, c.image);
        messages.clear();
        reponses = {vcl::mrYes};
        Cliquer(f, sBlame);
        QTest::keyClick(f->ListeSanctions->Liste->Controle(), Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages.empty(), !c.saisir);
        EXPECT_EQ(LireEnregistrement<Sanction>(sBlame).has_value(), !c.saisir);
        MasquerListeSanctions();
        LibererFichesOuvertes();
    }
}

} // namespace
