// The school-life file printout on a small base, the supervisor logged in: the counts' texts as a
// table, the four options and their enabling rules clicked as a user does, a folded file with and
// without its events, a long description cut into rows, a file header kept off a page's last row, one
// table for all with every header naming its pupil, the pupil-file view given back its rows after a
// run, a refusal and an exception, and the file folded and unfolded to PDF, in colour and in black
// and white, read back with pdftotext.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "controls/Ecran.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/sheets/EcnImpRessourceEleveIdentVS.h"
#include "schoollife/discipline/LignesDossier.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {
namespace {
namespace dossier_vs {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

TEST(TextesDossierVieScolaire, ComptesAuSingulierJusquAUn) {
    struct Cas {
        int genre;
        int32_t nombre;
        const char* cle;
    };
    const Cas cas[] = {
        {4, 0, "EncAffInfosEleveDossierSanction"},  {4, 1, "EncAffInfosEleveDossierSanction"},
        {4, 2, "EncAffInfosEleveDossierSanctions"}, {3, 1, "EncAffInfosEleveDossierPuntion"},
        {3, 7, "EncAffInfosEleveDossierPuntions"},  {0, 0, "EncAffInfosEleveDossierAbsence"},
        {0, 12, "EncAffInfosEleveDossierAbsences"}, {1, 1, "EncAffInfosEleveDossierRetard"},
        {1, 2, "EncAffInfosEleveDossierRetards"},   {5, 1, "EncAffInfosEleveDossierCourrier"},
        {5, 3, "EncAffInfosEleveDossierCourriers"}, {2, 0, "EncAffInfosEleveDossierDispense"},
        {2, 2, "EncAffInfosEleveDossierDispenses"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteCompteDossierVS(c.genre, c.nombre), std::to_string(c.nombre) + " " + TraduireCle(c.cle)) << c.genre << " " << c.nombre;
    EXPECT_EQ(TexteCompteDossierVS(6, 1), "") << "outside the six kinds";
}

// Three pupils of 6A: Alice with a folded published file holding two items and a long description,
// and an unfolded file with one item; Bruno with nothing; Chloe with one folded file without items.
class ImpDossierVieScolaire : public ::essai::BaseImpressionVide {
protected:
    uint32_t classe = 0, objet = 0;
    uint32_t alice = 0, bruno = 0, chloe = 0;
    uint32_t plie = 0, deplie = 0, seul = 0;
    double debut = 0, fin = 0;
    std::string description;

    void SetUp() override {
        BaseImpressionVide::SetUp();
        // the options another test left saved
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impRessourceEleveIdentVS")) p->Vider();
        OptionsImpDossierVS() = OptionsDossierVS{};
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        debut = std::floor(c.PremierJour);
        fin = std::floor(c.DernierJour);
        ASSERT_LT(debut + 40, fin);
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Categorie = 0;
        o.Libelle.Affecter("BAGARRE");
        ASSERT_TRUE(ObjetDossierCreer(o));
        objet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        for (const char* prenom : {"Alice", "Bruno", "Chloe"}) {
            ASSERT_TRUE(CreerEleve("DUPONT", prenom, classe, EncoderDate(2014, 3, 1)));
            (prenom[0] == 'A' ? alice : prenom[0] == 'B' ? bruno : chloe) = StockageNumeroRecordCourant(UniteEleves().Table());
        }
        for (int i = 0; i < 30; ++i) description += "Bousculade dans la cour pendant la recreation du matin. ";
        plie = Dossier_(alice, debut + 10, false, true, description);
        Element_(plie, kElementAbsence);
        Element_(plie, kElementDispense);
        deplie = Dossier_(alice, debut + 20, true, false, "Retards repetes");
        Element_(deplie, kElementRetard);
        seul = Dossier_(chloe, debut + 30, false, false, "");
    }
    void TearDown() override {
        LibererLignesDossier();
        ElevesCourants().clear();
        BaseImpressionVide::TearDown();
    }

    uint32_t Dossier_(uint32_t eleve, double date, bool deplieAuDepart, bool web, const std::string& commentaire) const {
        Dossier d;
        DossierVider(d);
        d.Eleve = eleve;
        d.Objet = objet;
        d.Date = date;
        d.Deplie = deplieAuDepart;
        d.Web = web;
        d.Commentaire.Affecter(commentaire);
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    static void Element_(uint32_t dossier, uint8_t genre) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = dossier;
        e.Genre = genre;
        EXPECT_TRUE(ElementDossierCreer(e));
    }

    // The rows of the pupils, with no formatter: one description row a file.
    ReglesDossierVS Regles(OptionsDossierVS o, uint32_t parPage = 1000) const {
        ReglesDossierVS r;
        r.Options = o;
        r.LignesParPage = parPage;
        r.Debut = r.DebutListes = debut;
        r.Fin = r.FinListes = fin;
        return r;
    }
    static std::vector<LigneDossierVS> Rangees(const std::vector<uint32_t>& eleves, const ReglesDossierVS& r) {
        TLignesDossierVS f;
        AjouterDossiersVS(f, eleves, r);
        return f.Lignes;
    }
    static size_t Compter(const std::vector<LigneDossierVS>& v, uint8_t type) {
        size_t n = 0;
        for (const LigneDossierVS& l : v) n += l.Type == type;
        return n;
    }
    // The pupil-file view's rows as it shows them: number, item, unfolded flag, in order.
    static std::vector<std::array<uint32_t, 3>> Vue() {
        std::vector<std::array<uint32_t, 3>> v;
        for (uint32_t p = 1; p <= LignesDossierNombre(); ++p) {
            const LigneDossier l = *LigneDossierALaPosition(p);
            v.push_back({l.NumeroDossier, l.NumeroElement, l.Deploye});
        }
        return v;
    }
};

// A folded file shows its items only when every file is asked unfolded; an unfolded one always; a
// file without items never gets an items header.
TEST_F(ImpDossierVieScolaire, DossierPlieSansSesEvenements) {
    struct Cas {
        const char* quoi;
        bool deployes;
        size_t entetes, evenements;
    };
    const Cas cas[] = {
        {"the screen's folding: the unfolded file's one item", false, 1, 1},
        {"every file unfolded: three items under two headers", true, 2, 3},
    };
    for (const Cas& c : cas) {
        OptionsDossierVS o;
        o.DossiersDeployes = c.deployes;
        o.UnEleveParPage = false;
        const std::vector<LigneDossierVS> v = Rangees({alice, chloe}, Regles(o));
        EXPECT_EQ(Compter(v, kDossierVSEnTeteDossier), 3u) << c.quoi;
        EXPECT_EQ(Compter(v, kDossierVSEnTeteEvenements), c.entetes) << c.quoi;
        EXPECT_EQ(Compter(v, kDossierVSEvenement), c.evenements) << c.quoi;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].Type != kDossierVSEnTeteDossier) continue;
            EXPECT_EQ(v[i].Deploye != 0, c.deployes || v[i].Texte.Texte().find(FormaterDateHeure("dd/mm/yy", debut + 20)) != std::string::npos)
                << c.quoi << " " << v[i].Texte.Texte();
        }
    }
    // the published file carries its mark; the item rows their kind letter and colour
    OptionsDossierVS o;
    o.DossiersDeployes = true;
    const std::vector<LigneDossierVS> v = Rangees({alice}, Regles(o));
    const LigneDossierVS* premier = nullptr;
    std::vector<std::string> lettres;
    for (const LigneDossierVS& l : v) {
        if (l.Type == kDossierVSEnTeteDossier && !premier) premier = &l;
        if (l.Type == kDossierVSEvenement) {
            lettres.push_back(l.Lettre.Texte());
            EXPECT_EQ(l.EvenementDossier, 1);
            EXPECT_NE(l.CouleurFond, 0x00FFFFFFu);
        }
    }
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->Publie.Texte(), "x");
    EXPECT_EQ(premier->PublieImage, 1);
    std::sort(lettres.begin(), lettres.end());
    EXPECT_EQ(lettres, (std::vector<std::string>{"A", "D", "R"}));
}

// The pupils printed and how each begins, by layout and counts option. Bruno has neither file nor
// event and is never printed, nor is a pupil that is no longer there.
TEST_F(ImpDossierVieScolaire, DispositionsEtElevesSautes) {
    struct Cas {
        const char* quoi;
        bool tab, page, evenements;
        size_t titres, eleves, comptes, sections;
    };
    const Cas cas[] = {
        {"a table and a page a pupil: two title blocks", true, true, false, 2, 0, 0, 2},
        {"a table a pupil on the same pages: two pupil rows", true, false, false, 0, 2, 0, 2},
        {"a table a pupil with the counts: zero counts print no counts row", true, false, true, 0, 2, 0, 2},
        {"one table for all: one files section, the totals once", false, false, true, 0, 0, 1, 2},
    };
    for (const Cas& c : cas) {
        OptionsDossierVS o;
        o.UnTabParEleve = c.tab;
        o.UnEleveParPage = c.page;
        o.AvecEvenements = c.evenements;
        // a pupil another station deleted is skipped like Bruno
        const std::vector<LigneDossierVS> v = Rangees({alice, 999999, bruno, chloe}, Regles(o, 40));
        EXPECT_EQ(Compter(v, kDossierVSTitrePage), c.titres) << c.quoi;
        EXPECT_EQ(Compter(v, kDossierVSEleve), c.eleves) << c.quoi;
        EXPECT_EQ(Compter(v, kDossierVSComptes), c.comptes) << c.quoi;
        // the section titles: the files' (one a pupil, or one for all) and the counts'
        EXPECT_EQ(Compter(v, kDossierVSSection), c.sections) << c.quoi;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].Texte.Texte().find("Bruno"), std::string::npos) << c.quoi;
            if (v[i].Type == kDossierVSTitrePage) {
                EXPECT_EQ(i % 40, 0u) << "each pupil on a new page: " << c.quoi;
            }
        }
    }
    // one table for all: every file header begins with its pupil's name and class
    OptionsDossierVS tous;
    tous.UnTabParEleve = false;
    tous.UnEleveParPage = false;
    const std::vector<LigneDossierVS> v = Rangees({alice, bruno, chloe}, Regles(tous));
    std::vector<std::string> noms;
    for (const LigneDossierVS& l : v)
        if (l.Type == kDossierVSEnTeteDossier) noms.push_back(l.Texte.Texte().substr(0, l.Texte.Texte().find(" - ")));
    EXPECT_EQ(noms, (std::vector<std::string>{"DUPONT Alice (6A)", "DUPONT Alice (6A)", "DUPONT Chloe (6A)"}));
}

// Counts of the year: a pupil with an event but no file is printed only with the counts option; each
// box in its order, singular up to one, coloured only when not zero.
TEST_F(ImpDossierVieScolaire, ComptesDeLAnnee) {
    ASSERT_TRUE(CreerMatiere("EDUCATION PHYSIQUE", "EPS", 0, 0xFF, false));
    const uint32_t eps = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(DispenseCreer(bruno, eps, "", debut + 5, debut + 6));
    ASSERT_TRUE(DispenseCreer(chloe, eps, "", debut + 5, debut + 6));
    ASSERT_TRUE(DispenseCreer(chloe, eps, "", debut + 8, debut + 9));
    const auto texte = [](int genre, int32_t n) { return TexteCompteDossierVS(genre, n); };
    struct Cas {
        const char* quoi;
        bool evenements;
        uint32_t eleve;
        size_t comptes;
        std::string dispenses;
    };
    const Cas cas[] = {
        {"Bruno, an exemption and no file, without the counts: skipped", false, bruno, 0, ""},
        {"Bruno with the counts: his counts alone", true, bruno, 1, texte(2, 1)},
        {"Chloe with the counts: two exemptions", true, chloe, 1, texte(2, 2)},
        {"Alice, no event: files without a counts row", true, alice, 0, ""},
    };
    for (const Cas& c : cas) {
        OptionsDossierVS o;
        o.AvecEvenements = c.evenements;
        o.UnEleveParPage = false;
        const std::vector<LigneDossierVS> v = Rangees({c.eleve}, Regles(o));
        ASSERT_EQ(Compter(v, kDossierVSComptes), c.comptes) << c.quoi;
        if (c.eleve == bruno && !c.evenements) {
            EXPECT_TRUE(v.empty()) << c.quoi;
        }
        for (const LigneDossierVS& l : v) {
            if (l.Type != kDossierVSComptes) continue;
            const std::string attendus[] = {texte(4, 0), texte(3, 0), texte(0, 0), texte(1, 0), texte(5, 0), c.dispenses};
            for (int i = 0; i < kNombreCasesDossierVS; ++i) {
                EXPECT_EQ(l.Comptes[size_t(i)].Texte(), attendus[i]) << c.quoi << " box " << i;
                EXPECT_EQ(l.CouleursComptes[size_t(i)] != 0x00FFFFFFu, i == 5) << c.quoi << " box " << i;
            }
        }
    }
    // one table for all: the totals of every pupil chosen, once
    OptionsDossierVS tous;
    tous.AvecEvenements = true;
    tous.UnTabParEleve = false;
    tous.UnEleveParPage = false;
    const std::vector<LigneDossierVS> v = Rangees({alice, bruno, chloe}, Regles(tous));
    ASSERT_EQ(Compter(v, kDossierVSComptes), 1u);
    for (const LigneDossierVS& l : v) {
        if (l.Type == kDossierVSComptes) {
            EXPECT_EQ(l.Comptes[5].Texte(), texte(2, 3));
        }
    }
}

// A header that would land on a page's last row starts the next page; a page left exactly full by a
// file goes on under the pupil's row marked as a continuation.
TEST_F(ImpDossierVieScolaire, EnTeteDeDossierJamaisEnDerniereLigne) {
    OptionsDossierVS o;
    o.UnEleveParPage = false;
    const std::vector<LigneDossierVS> long_ = Rangees({alice, chloe}, Regles(o));
    int suites = 0;
    for (uint32_t parPage = 4; parPage <= uint32_t(long_.size()) + 2; ++parPage) {
        const std::vector<LigneDossierVS> v = Rangees({alice, chloe}, Regles(o, parPage));
        EXPECT_EQ(Compter(v, kDossierVSEnTeteDossier), 3u) << parPage;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].Type == kDossierVSEnTeteDossier) {
                EXPECT_NE((i + 1) % parPage, 0u) << "row " << i << ", " << parPage << " a page";
            }
        for (const LigneDossierVS& l : v)
            if (l.Type == kDossierVSEleve && l.Texte.Texte().find(TraduireCle("EcnImpRessourceEleveIdentVSSuite")) != std::string::npos) {
                EXPECT_EQ(l.Texte.Texte().rfind("DUPONT ", 0), 0u) << l.Texte.Texte();
                ++suites;
            }
    }
    EXPECT_GT(suites, 0) << "some page sizes leave a page exactly full before a file ends";
}

// The options' check boxes clicked: one table for all clears and disables one pupil a page and turns
// the report's header on with its title; one pupil a page turns it off.
TEST_F(ImpDossierVieScolaire, OptionsEtLeursRegles) {
    OptionsImpDossierVS() = OptionsDossierVS{};
    TFicheImpRessourceEleveIdentVS fiche(nullptr, 0, [&] {
        DemandeFicheEleve d;
        d.Selection = {alice};
        return d;
    });
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    const std::string titre = TraduireCle("EcnImpRessourceEleveIdentVSTitrePage");
    struct Cas {
        const char* quoi;
        QCheckBox* clic;
        bool tab, page, pageActive, entete;
        std::string titrePage;
    };
    const Cas cas[] = {
        {"the defaults", nullptr, true, true, true, false, ""},
        {"one table for all", fiche.CheckBoxUnTabParEleve, false, false, false, true, titre},
        {"a table a pupil again: the page box back, left clear", fiche.CheckBoxUnTabParEleve, true, false, true, true, titre},
        {"one pupil a page", fiche.CheckBoxUnEleveParPage, true, true, true, false, ""},
        {"events and every file unfolded change no layout", fiche.CheckBoxAvecEvenements, true, true, true, false, ""},
    };
    p->Onglets->setCurrentWidget(p->OngletMiseEnPage);
    for (const Cas& c : cas) {
        if (c.clic) {
            ASSERT_TRUE(c.clic->isVisible()) << c.quoi;
            QTest::mouseClick(c.clic, Qt::LeftButton, {}, QPoint(8, c.clic->height() / 2));
        }
        const OptionsDossierVS& o = OptionsImpDossierVS();
        EXPECT_EQ(o.UnTabParEleve, c.tab) << c.quoi;
        EXPECT_EQ(o.UnEleveParPage, c.page) << c.quoi;
        EXPECT_EQ(fiche.CheckBoxUnEleveParPage->isChecked(), c.page) << c.quoi;
        EXPECT_EQ(fiche.CheckBoxUnEleveParPage->isEnabled(), c.pageActive) << c.quoi;
        EXPECT_EQ(fiche.QRVCLReport1.ImprimeEnteteDePage, c.entete) << c.quoi;
        EXPECT_EQ(p->CheckTitrePage->isEnabled(), !c.page) << c.quoi;
        EXPECT_EQ(p->A_TitrePage(), c.titrePage) << c.quoi;
    }
    EXPECT_TRUE(OptionsImpDossierVS().AvecEvenements);
    // closed: the four options saved, read again by the next form
    test::SauverImage(&fiche, "dossier-vs-options-superviseur");
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    OptionsImpDossierVS() = OptionsDossierVS{};
    TFicheImpRessourceEleveIdentVS suivante(nullptr, 1, nullptr);
    EXPECT_TRUE(OptionsImpDossierVS().AvecEvenements);
    EXPECT_TRUE(OptionsImpDossierVS().UnEleveParPage);
}

// The pupil-file view shows Alice and Chloe; whatever the run does, it gets back the same rows in the
// same order with the same folding, and its counters.
TEST_F(ImpDossierVieScolaire, LaVueDuDossierRetrouveSesLignes) {
    test::ImprimantesEssai imprimantes;
    ElevesCourants() = {alice, chloe};
    ConstruireLignesDossiersSelection(debut, fin);
    CompterEvenementsEleves({alice, chloe});
    CompteursEvenements[3] = 42;  // what the view's counters show, kept apart from the run's counts
    const auto avant = Vue();
    ASSERT_EQ(avant.size(), 4u) << "two files and the unfolded one's item, then Chloe's";
    struct Cas {
        const char* quoi;
        std::vector<uint32_t> eleves;
        bool exception;
        bool pages;
    };
    const Cas cas[] = {
        {"printed", {alice, bruno, chloe}, false, true},
        {"refused: nobody to print", {bruno}, false, false},
        {"an exception in the preview", {alice}, true, true},
    };
    for (const Cas& c : cas) {
        TFicheImpRessourceEleveIdentVS fiche(nullptr, 0, [&] {
            DemandeFicheEleve d;
            d.Selection = c.eleves;
            return d;
        });
        fiche.show();
        OptionsImpDossierVS().DossiersDeployes = true;
        fiche.QRVCLReport1.ShowPreview = [&](report::Report&) {
            if (c.exception) throw std::runtime_error("preview");
        };
        if (c.exception) {
            EXPECT_THROW(fiche.Imprimer(1, 0), std::runtime_error) << c.quoi;
        } else {
            EXPECT_EQ(fiche.Imprimer(1, 0), c.pages) << c.quoi;
        }
        EXPECT_EQ(Vue(), avant) << c.quoi;
        EXPECT_EQ(CompteursEvenements[3], 42) << c.quoi;
    }
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("VclQrReportAucuneDonneeAImprimer")}) << "the refusal said once";
    // a view not shown has no rows, and gets none
    LibererLignesDossier();
    TFicheImpRessourceEleveIdentVS fiche(nullptr, 0, [&] {
        DemandeFicheEleve d;
        d.Selection = {alice};
        return d;
    });
    fiche.show();
    fiche.QRVCLReport1.ShowPreview = [](report::Report&) {};
    EXPECT_TRUE(fiche.Imprimer(1, 0));
    EXPECT_EQ(LignesDossierNombre(), 0u);
    EXPECT_FALSE(fiche.Lignes().empty());
}

// To PDF from the form's preview, read back: the folded file's items printed only when every file is
// unfolded, the long description on several rows in the smaller font, the published mark as "x" in
// black and white.
TEST_F(ImpDossierVieScolaire, VersPdfPlieDeplieNoirEtBlanc) {
    test::ImprimantesEssai imprimantes;
    if (vcl::LoadResource("CHECK", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("CHECK", vcl::TResourceType::Bitmap, [] {
            QImage i(16, 16, QImage::Format_ARGB32);
            i.fill(Qt::darkGreen);
            return i;
        });
    const std::string absence = Utf8(TraduireCle("EcnAffInfosEleveDossierAbsence"));
    const std::string dispense = Utf8(TraduireCle("EcnAffInfosEleveDossierDispense"));
    const std::string retard = Utf8(TraduireCle("EcnAffInfosEleveDossierRetard"));
    struct Cas {
        const char* nom;
        bool deployes, noirEtBlanc;
    };
    const Cas cas[] = {
        {"dossier-vs-plie-superviseur", false, false},
        {"dossier-vs-deplie-superviseur", true, false},
        {"dossier-vs-noir-et-blanc-superviseur", true, true},
    };
    for (const Cas& c : cas) {
        TFicheImpRessourceEleveIdentVS fiche(nullptr, 0, [&] {
            DemandeFicheEleve d;
            d.Selection = {alice, bruno, chloe};
            return d;
        });
        fiche.show();
        OptionsImpDossierVS().DossiersDeployes = c.deployes;
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        p->SetImprimerNoirEtBlanc(c.noirEtBlanc);
        test::SauverImage(&fiche, std::string(c.nom) + "-fenetre");
        const std::string pdf = test::DossierArtefacts() + "/" + c.nom + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + c.nom, 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        ASSERT_GT(fiche.DernierPassage.Pages, 0) << c.nom;
        const std::vector<LigneDossierVS>& lignes = fiche.Lignes();
        EXPECT_GT(Compter(lignes, kDossierVSDescription), 2u) << "the long description on several rows";
        for (const LigneDossierVS& l : lignes)
            if (l.Type == kDossierVSDescription) {
                EXPECT_LT(l.Texte.Texte().size(), description.size()) << c.nom;
            }
        const std::vector<std::string> pages =
            ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
        ASSERT_EQ(pages.size(), 2u) << "one page a pupil printed: Alice, Chloe\n" << c.nom;
        EXPECT_NE(pages[0].find("DUPONT Alice (6A)"), std::string::npos) << pages[0];
        EXPECT_NE(pages[1].find("DUPONT Chloe (6A)"), std::string::npos) << pages[1];
        EXPECT_NE(pages[0].find("Bousculade dans la cour"), std::string::npos) << pages[0];
        EXPECT_EQ(pages[0].find(absence) != std::string::npos, c.deployes) << c.nom << "\n" << pages[0];
        EXPECT_EQ(pages[0].find(dispense) != std::string::npos, c.deployes) << c.nom << "\n" << pages[0];
        EXPECT_NE(pages[0].find(retard), std::string::npos) << "the unfolded file's item\n" << pages[0];
        // the published file: its mark a picture in colour, the text "x" in black and white
        const bool x = pages[0].find(" x ") != std::string::npos || pages[0].find(" x\n") != std::string::npos;
        EXPECT_EQ(x, c.noirEtBlanc) << c.nom << "\n" << pages[0];
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The batch's use: built in mode 1, run silent in mode 2 for the set its flag names or for one pupil,
// whose name ends the job's title.
TEST_F(ImpDossierVieScolaire, EnLotLaSelectionLExtractionOuUnEleve) {
    test::ImprimantesEssai imprimantes;
    TFicheImpRessourceEleveIdentVS fiche(nullptr, 1, [&] {
        DemandeFicheEleve d;
        d.DeQuelEcran = DemandeFicheEleve::Classes;
        d.Selection = {chloe};
        d.Extraction = {alice, bruno, chloe};
        return d;
    });
    fiche.QRVCLImprimante1->DefinirModeImpression(2);
    fiche.QRVCLReport1.ShowPreview = [](report::Report&) {};
    const std::string titre = "Tavelin - " + TraduireCle("EcnImpRessourceEleveIdentVSTitreDocument");
    struct Cas {
        const char* quoi;
        bool selection;
        uint32_t eleve;
        size_t dossiers;
        std::string titre;
    };
    const Cas cas[] = {
        {"the selection", true, 0, 1, titre},
        {"the extraction", false, 0, 3, titre},
        {"one pupil of the extraction", false, alice, 2, titre + " - DUPONT Alice"},
        {"one pupil with nothing to print", false, bruno, 0, titre + " - DUPONT Bruno"},
    };
    for (const Cas& c : cas) {
        fiche.ImprimerSelection = c.selection;
        EXPECT_EQ(fiche.Imprimer(1, c.eleve), c.dossiers > 0) << c.quoi;
        EXPECT_EQ(Compter(fiche.Lignes(), kDossierVSEnTeteDossier), c.dossiers) << c.quoi;
        EXPECT_EQ(fiche.QRVCLReport1.TitreDocument, c.titre) << c.quoi;
    }
    EXPECT_TRUE(messages.empty()) << "silent in mode 2: " << messages.front();
}

// One table for all, chosen by its check box: one page under the report's title, the school year on
// the page's first row, every file header naming its pupil and class.
TEST_F(ImpDossierVieScolaire, UnTableauPourTousEnPdf) {
    test::ImprimantesEssai imprimantes;
    TFicheImpRessourceEleveIdentVS fiche(nullptr, 0, [&] {
        DemandeFicheEleve d;
        d.Selection = {alice, bruno, chloe};
        return d;
    });
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    p->Onglets->setCurrentWidget(p->OngletMiseEnPage);
    QTest::mouseClick(fiche.CheckBoxUnTabParEleve, Qt::LeftButton, {}, QPoint(8, fiche.CheckBoxUnTabParEleve->height() / 2));
    ASSERT_FALSE(OptionsImpDossierVS().UnTabParEleve);
    const std::string nom = "dossier-vs-un-tableau-superviseur";
    test::SauverImage(&fiche, nom + "-fenetre");
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    const size_t titre = page.find(Utf8(TraduireCle("EcnImpRessourceEleveIdentVSTitrePage")));
    const size_t annee = page.find(Utf8(TraduireCle("EcnImpRessourceProfesseurIdentANNEESCOLAIRE")) + " : 2026/2027");
    const size_t a = page.find("DUPONT Alice (6A) - BAGARRE"), c = page.find("DUPONT Chloe (6A) - BAGARRE");
    ASSERT_NE(titre, std::string::npos) << page;
    ASSERT_NE(annee, std::string::npos) << page;
    EXPECT_LT(titre, annee) << page;
    EXPECT_LT(annee, a) << page;
    EXPECT_LT(a, c) << page;
    EXPECT_EQ(page.find("Bruno"), std::string::npos) << page;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace dossier_vs
} // namespace
} // namespace tvl
