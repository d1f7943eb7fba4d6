// The debug menu's counters view and sample-base conversion, in the real main window on a copy of
// the demonstration base: an administrator typed on the users screen logs in, opens the entries
// with the mouse; the counters are printed to PDF and read back, the converted base is saved,
// closed, opened again and checked. Pictures taken with the administrator's rights.
#include <gtest/gtest.h>

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "admin/ConversionBaseExemple.h"
#include "tables/notes/BaseExemple.h"
#include "admin/EcnCompteur.h"
#include "admin/ImpCompteurs.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "print/ImpressionEssai.h"
#include "print/dialogs/ChoixDate.h"
#include "schoollife/absence/EcnAffGestionDemiPension.h"
#include "schoollife/absence/OngletAbsences.h"
#include "controls/VclPanel.h"
#include "tables/viescolaire/TvlAffGestionDemiPension.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// The first text is the user code: the counters view must show it as the connected user, and the
// pictures and the printout carry it at the end of their names.
constexpr ::essai::CompteEssai kAdministrateurOutils{"AO", "OUTILS"};

// Fixture of the tests below: the account is made and logged in before the main window opens. The
// static helpers reach the debug menu with the mouse and read the tables directly, so that a test
// can compare what a screen shows with what the base holds.
class OutilsDebogageDemo : public essai_demo::FenetreSurDemo {
public:
    // The order matters: the accounts are first written to a profiles file in the test's own
    // folder, the connection then takes that existing file, and the window opens last, with the
    // administrator already logged in. A fatal failure here keeps the test body from running.
    void SetUp() override {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurOutils, "Outils"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurOutils));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The debug menu opened with the mouse, its entry clicked; False when it is not there or greyed.
    static bool CliquerDebogage(const char* id, const std::string& photo) {
        QMenu* m = OuvrirMenuDebogage();
        if (!m) return false;
        QAction* a = FicheMenus()->Action(id);
        // The picture is taken before the entry is examined, so a hidden or greyed entry leaves
        // its picture too.
        test::SauverImage(m, photo);
        if (!a || !a->isVisible() || !a->isEnabled()) {
            // The popup is closed before giving up; left open, it would stay above the window for
            // whatever the test does next.
            QTest::keyClick(m, Qt::Key_Escape);
            return false;
        }
        // The click goes to the menu at the centre of the entry's rectangle, as a user would do
        // it. A screen the command opens is answered by a responder, which the test must therefore
        // have declared before calling this.
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
        return true;
    }
    // Gives null both when the menu does not exist and when it does not show once popped up, so a
    // caller has a single case to test.
    static QMenu* OuvrirMenuDebogage() {
        QMenu* m = FicheMenus()->Menu(kMenuDebogage);
        if (!m) return nullptr;
        m->popup(QPoint(10, 10));
        TournerJusquAOisivete();
        return m->isVisible() ? m : nullptr;
    }
    // The row of the table of that tag in the catalogue's order.
    static int RangTag(const char* tag) {
        // The rank found is also the row of the counters list, which has one row for each
        // catalogue entry in the same order. The tags are compared by content; -1 means that no
        // table has this tag.
        const auto c = CatalogueTables();
        for (size_t i = 0; i < c.size(); ++i)
            if (std::string(c[i].Tag) == tag) return int(i);
        return -1;
    }
    // Walks the whole table, the false given back by the callback letting the walk go on, and
    // keeps the largest second 32-bit word read at the table's address, where the current record's
    // ident lies. An empty table gives 0.
    static uint32_t PlusGrandIdent(TTableStockage* t) {
        uint32_t plus = 0;
        ParcourirNumeros(t, [&] {
            plus = std::max(plus, reinterpret_cast<const uint32_t*>(t)[1]);
            return false;
        });
        return plus;
    }
};

// The classes' counter one below their highest ident is drawn red, the pupils' equal to theirs black;
// the printout's PDF holds every table's row with its values.
TEST_F(OutilsDebogageDemo, CompteurEnRetardEnRougeEtImpressionPdf) {
    const int classes = RangTag(".CLA"), eleves = RangTag(".ELE");
    ASSERT_GE(classes, 0);
    ASSERT_GE(eleves, 0);
    const uint32_t identClasses = PlusGrandIdent(UniteClasses().Table());
    const uint32_t identEleves = PlusGrandIdent(UniteEleves().Table());
    // With a highest ident of at least 2, the counter set one below it is still at least 1.
    ASSERT_GT(identClasses, 1u);
    ::essai::GardeCrochet<uint32_t> compteurClasses{CompteurIdent(10)}, compteurEleves{CompteurIdent(34)};
    {
        // written with the base's header at the bracket's close, as a station leaves them
        TCrochetTable crochet;
        // Entry 10 is the classes' counter and entry 34 the pupils'. With a highest class ident of
        // 25, for example, the counter becomes 24 and is late, while the pupils' counter equals
        // its highest ident and is not.
        CompteurIdent(10) = identClasses - 1;
        CompteurIdent(34) = identEleves;
    }
    // Read after the counters were altered, so that the comparison at the end measures the view
    // and its printing alone.
    const bool modifieeAvant = BaseModifiee();

    const std::string pdf = test::DossierArtefacts() + "/compteurs-AO.pdf";
    bool vue = false, imprimee = false;
    std::map<std::string, QColor> couleurs;
    std::vector<std::string> etat;
    // Both responders must exist before the menu is clicked: the print dialog opens from inside
    // the counters screen's own handler.
    test::Repondeur<TFicheImpCompteurs> impression([&](TFicheImpCompteurs* fi) {
        imprimee = true;
        essai_demo::ApercuEnPdfPuisFermer(fi, pdf);
    });
    test::Repondeur<TFicheCompteur> ecran([&](TFicheCompteur* fc) {
        vue = true;
        QTableWidget* l = fc->ListeInfosCompteur;
        EXPECT_EQ(l->rowCount(), int(CatalogueTables().size()));
        for (int r : {classes, eleves}) {
            // A row's label begins with its table's four-character tag, which proves that the
            // catalogue's rank and the row agree before the values are read.
            EXPECT_EQ(l->item(r, 0)->text().toStdString().substr(0, 4), CatalogueTables()[size_t(r)].Tag);
            couleurs[l->item(r, 0)->text().toStdString()] = l->item(r, 1)->foreground().color();
        }
        // Column 1 holds the counter, column 2 the highest ident in use and column 3 the number of
        // records. The last two may differ, since idents need not be contiguous.
        EXPECT_EQ(l->item(classes, 1)->text().toUInt(), identClasses - 1);
        EXPECT_EQ(l->item(classes, 2)->text().toUInt(), identClasses);
        EXPECT_EQ(l->item(classes, 3)->text().toUInt(), StockageNombreRecords(UniteClasses().Table()));
        EXPECT_EQ(l->item(classes, 1)->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(l->item(eleves, 1)->foreground().color(), QColor(Qt::black));
        // The captions are copied out because the screen is closed at the end of this handler,
        // while they are checked after it.
        for (vcl::TLabel* e : fc->LignesEtat) etat.push_back(e->Caption());
        // Brings the late counter's row into view, so that the picture shows the red value.
        l->scrollToItem(l->item(classes, 0));
        test::SauverImage(fc, "compteurs-AO");
        // The print dialog is answered and closed while this handler waits; only then is the
        // counters screen closed by its own button.
        QTest::mouseClick(fc->BtnImprimer, Qt::LeftButton);
        TournerJusquAOisivete();
        QTest::mouseClick(fc->BtnFermer, Qt::LeftButton);
    });
    ASSERT_TRUE(CliquerDebogage("CmdAfficherCompteurs", "menu-debogage-AO"));
    ASSERT_TRUE(vue);
    ASSERT_TRUE(imprimee);
    // The captions are single-byte text, hence the escaped accent. The escape ends at the letter
    // s, which is not a hexadecimal digit.
    EXPECT_NE(std::find(etat.begin(), etat.end(), "Acc\xE8s                     : Modifications"), etat.end());
    EXPECT_NE(std::find(etat.begin(), etat.end(), "G_CodeUtilisateurConnecte           : AO"), etat.end());
    // the flags the program holds, each under its own line
    for (const std::string& attendue :
         {std::string("G_ModeModification        : OUI"),
          std::string("G_Modifier                : ") + (modifieeAvant ? "OUI" : "NON"),
          "No Fichier Principal      : " + std::to_string(TMultiFichier::DonnerIndiceCourant(&FichiersTVL)),
          std::string("Mode Import Fichiers      : NON")})
        EXPECT_NE(std::find(etat.begin(), etat.end(), attendue), etat.end()) << attendue;
    EXPECT_EQ(BaseModifiee(), modifieeAvant) << "the view changes nothing";
    EXPECT_EQ(CompteurIdent(10), identClasses - 1);

    // The layout option keeps the columns of a row on one text line, which the search below relies
    // on; the final dash sends the text to the standard output.
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_NE(texte.find("Valeur des compteurs"), std::string::npos);
    EXPECT_NE(texte.find("Libelle"), std::string::npos);
    const std::string ligneClasses = ".CLA classes";
    const size_t p = texte.find(ligneClasses);
    ASSERT_NE(p, std::string::npos) << texte.substr(0, 2000);
    // Cuts the row from its tag to the end of its line, so that a number found belongs to the
    // classes and not to another table.
    const std::string ligne = texte.substr(p, texte.find('\n', p) - p);
    // The spaces on both sides ask for the whole number: 24 is not found inside 124 or 240.
    EXPECT_NE(ligne.find(" " + std::to_string(identClasses - 1) + " "), std::string::npos) << ligne;
    EXPECT_NE(ligne.find(" " + std::to_string(identClasses) + " "), std::string::npos) << ligne;
    for (const EntreeCatalogue& e : CatalogueTables()) EXPECT_NE(texte.find(e.Tag), std::string::npos) << e.Tag;
}

// The conversion proposes the first day + 364; No (the default) leaves the base's files byte for
// byte; Yes moves the tests, gives every membership the new year and deletes every punishment and
// sanction, which the saved and reopened base still shows.
TEST_F(OutilsDebogageDemo, ConversionDeLaBaseExemple) {
    const std::string chemin = CheminBase;
    // Gives a digest for each file sharing the base's name, whatever its extension. Comparing two
    // such maps reveals a file changed, added or removed; a file that cannot be opened has no
    // entry.
    auto empreintes = [&] {
        std::map<std::string, QByteArray> e;
        const QFileInfo base(QString::fromStdString(chemin));
        for (const QFileInfo& fi : base.dir().entryInfoList({base.completeBaseName() + ".*"}, QDir::Files)) {
            QFile f(fi.absoluteFilePath());
            if (f.open(QIODevice::ReadOnly)) e[fi.fileName().toStdString()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return e;
    };
    const double premier = LireCalendrier().PremierJour;
    // 364 days are exactly 52 weeks, so the new first day falls on the same weekday as the old
    // one.
    const double nouveau = premier + 364;
    // The old dates are kept by ident, since the conversion overwrites them and the expected dates
    // are computed from them.
    std::map<uint32_t, double> datesDevoirs;
    ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
        const Devoir& d = EnregistrementCourant<Devoir>(UniteTableDevoirs().Table());
        datesDevoirs[d.Ident] = d.Date;
        return false;
    });
    ASSERT_FALSE(datesDevoirs.empty());
    // a punishment of the old year, which the conversion deletes
    {
        Punition p;
        PunitionVider(p);
        ASSERT_TRUE(StockageAllerAuPremier(UniteEleves().Table(), 1));
        p.Eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        p.DateDemande = premier + 3;
        ASSERT_TRUE(PunitionCreer(p, false));
    }
    // Without a punishment and a membership at the start, finding none or checking none after the
    // conversion would prove nothing.
    ASSERT_GT(PunitionsNombre(), 0u);
    ASSERT_GT(UniteRelationsClasseEleve().Compter(), 0u);
    // Saved before the digests are taken: the new punishment is then in the files, and the base
    // counts as unmodified, which the check after the No answer needs.
    EnregistrerBase(0);
    TournerJusquAOisivete();
    const auto avant = empreintes();

    std::vector<std::string> questions;
    std::vector<uint8_t> boutons;
    int calendriers = 0;
    // This responder serves both runs. The second must propose the same date as the first, because
    // answering No left the first day of the year where it was.
    test::Repondeur<TFicheChoixDate> calendrier([&](TFicheChoixDate* d) {
        ++calendriers;
        EXPECT_EQ(d->windowTitle(), vcl::AnsiToQString(TraduireCle("EcnMenusChoixPremierJourAnnee")));
        EXPECT_EQ(double(d->DateCalendrier()), nouveau);
        test::SauverImage(d, "conversion-calendrier-AO");
        QTest::mouseClick(d->BtnOk, Qt::LeftButton, {}, d->BtnOk->rect().center());
    });
    bool oui = false;
    // Stands in for the message box: it records the question and its buttons, then answers
    // according to the flag, which is captured by reference and can be turned to Yes for the
    // second run.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t b, QWidget*, bool) {
        questions.push_back(texte);
        boutons.push_back(b);
        return int(oui ? vcl::mrYes : vcl::mrNo);
    };
    ASSERT_TRUE(CliquerDebogage("CmdConvertirBaseExemple", "menu-conversion-AO"));
    ASSERT_EQ(calendriers, 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(chemin), std::string::npos) << "names the base: " << questions[0] << " / " << chemin;
    EXPECT_NE(questions[0].find(TraduireCle("EcnConversionBaseExempleSuppressions")), std::string::npos);
    // The buttons are a set of bits, so the default is tested by its own bit whatever the others
    // are.
    EXPECT_TRUE(boutons[0] & mbNonParDefaut);
    EXPECT_FALSE(BaseModifiee());
    EXPECT_TRUE(empreintes() == avant) << "No leaves every file of the base as it was";

    oui = true;
    ASSERT_TRUE(CliquerDebogage("CmdConvertirBaseExemple", "menu-conversion-oui-AO"));
    ASSERT_EQ(calendriers, 2);
    EnregistrerBase(0);
    TournerJusquAOisivete();
    // Closing the base and opening it again makes the checks below read what was written to disk,
    // not what the conversion left in memory.
    FermerBase();
    TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    TournerJusquAOisivete();

    EXPECT_EQ(LireCalendrier().PremierJour, nouveau);
    EXPECT_EQ(PunitionsNombre(), 0u);
    EXPECT_EQ(SanctionsNombre(), 0u);
    uint32_t relations = 0;
    ParcourirNumeros(UniteRelationsClasseEleve().Table(), [&] {
        const RelationClasseEleve& r = RelationClasseEleveCourante();
        EXPECT_EQ(r.DateDebut, nouveau);
        EXPECT_EQ(r.DateFin, nouveau + 364);
        ++relations;
        return false;
    });
    // The expectations inside the walk would pass on an empty table; this count shows that
    // memberships survived and were checked.
    EXPECT_GT(relations, 0u);
    ParcourirNumeros(UniteRelationsGroupeEleve().Table(), [&] {
        EXPECT_EQ(RelationGroupeEleveCourante().DateDebut, nouveau);
        EXPECT_EQ(RelationGroupeEleveCourante().DateFin, nouveau + 364);
        return false;
    });
    uint32_t verifies = 0;
    ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
        const Devoir& d = EnregistrementCourant<Devoir>(UniteTableDevoirs().Table());
        const auto it = datesDevoirs.find(d.Ident);
        if (it == datesDevoirs.end()) return false;
        // A date moves by 364 days but not past the new year's last day. With a first day of 1000,
        // the new one is 1364: a test of day 1100 goes to 1464, and one of day 1400 stops at 1728
        // instead of 1764.
        const double attendu = it->second > nouveau ? nouveau + 364 : it->second + 364;
        EXPECT_EQ(d.Date, attendu) << d.Ident;
        ++verifies;
        return false;
    });
    // A test lost in the conversion would never be visited by the walk; the equal counts exclude
    // that.
    EXPECT_EQ(verifies, datesDevoirs.size());
}

// A second call while the services test runs returns at once; a run deletes only unused services
// of classes or groups and says its counts in its lines.
TEST_F(OutilsDebogageDemo, EssaiDesServices) {
    // Pretends that a run is under way. The mark must be taken off before the real run below,
    // which would otherwise return at once as well.
    SimulerServicesTestEnCours(true);
    const uint32_t avant = UniteServices().Compter();
    const ResultatServicesTest rentrant = GenererServicesTest();
    SimulerServicesTestEnCours(false);
    EXPECT_FALSE(rentrant.Lance);
    EXPECT_EQ(UniteServices().Compter(), avant);

    const ResultatServicesTest r = GenererServicesTest();
    ASSERT_TRUE(r.Lance);
    EXPECT_GE(r.Cible, 1u);
    EXPECT_LE(r.Cible, 39u);
    EXPECT_LE(r.Supprimes, r.Cible);
    // each service deleted may take sub-services with it
    EXPECT_LE(UniteServices().Compter() + (r.Supprimes - r.NonSupprimes), avant + r.Crees);
    // The first line tells the deletions and the last the creations, so at least two lines are
    // needed for them to be distinct.
    ASSERT_GE(r.Lignes.size(), 2u);
    EXPECT_NE(r.Lignes.front().find(" :  Services Supprim\xE9s : " + std::to_string(r.Supprimes)), std::string::npos) << r.Lignes.front();
    EXPECT_NE(r.Lignes.back().find(" :  Services G\xE9n\xE9r\xE9s : " + std::to_string(r.Crees)), std::string::npos) << r.Lignes.back();
}

// The school-life tab's meal count: the calendar proposes a day of the year, its six values show,
// the meals to prepare being those registered less those absent; a Sunday shows "fermé" and zeros.
TEST_F(OutilsDebogageDemo, GestionPrevisionnelleDesRepas) {
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    const CalendrierBase c = LireCalendrier();
    // the first Tuesday of the year, then the Sunday after it
    double mardi = c.PremierJour;
    while (CalculerIndiceJourDate(mardi) != 1) mardi += 1;
    struct Choix {
        double Date;
        const char* Photo;
        bool Ferme;
    };
    // Day indices start at Monday, so Tuesday is 1 and five days later is 6, the Sunday of the
    // same week.
    for (const Choix& choix : {Choix{mardi, "demi-pension-mardi-AO", false}, Choix{mardi + 5, "demi-pension-dimanche-AO", true}}) {
        SCOPED_TRACE(choix.Photo);
        std::vector<std::string> valeurs;
        std::string date;
        bool vue = false;
        // The calendar opens from inside the meal screen, so its responder is declared before the
        // menu is clicked, like that of the screen itself.
        test::Repondeur<TFicheChoixDate> calendrier([&](TFicheChoixDate* d) {
            EXPECT_EQ(d->windowTitle(), vcl::AnsiToQString(TraduireCle("EcnGestionDemiPensionDate")));
            EXPECT_TRUE(d->DefinirDateCalendrier(TDateTime(choix.Date)));
            QTest::mouseClick(d->BtnOk, Qt::LeftButton, {}, d->BtnOk->rect().center());
        });
        test::Repondeur<TFicheGestionDemiPension> ecran([&](TFicheGestionDemiPension* fg) {
            vue = true;
            // No day is chosen yet, so the six panels must be blank; the values read later can
            // then only come from the chosen date.
            for (const auto& repas : fg->Valeurs)
                for (TVyxPanel* v : repas) EXPECT_EQ(v->Caption(), "");
            // A double click on the date opens the calendar, whose responder sets the day and
            // confirms it; the panels are read once the events have been handled.
            QTest::mouseDClick(fg->DTDate, Qt::LeftButton, {}, QPoint(10, 10));
            TournerJusquAOisivete();
            date = fg->DTDate->Caption();
            // The values are laid out meal by meal, three for each: registered, absent, to
            // prepare.
            for (const auto& repas : fg->Valeurs)
                for (TVyxPanel* v : repas) valeurs.push_back(v->Caption());
            test::SauverImage(fg, choix.Photo);
            fg->Close();
        });
        QMenu* m = nullptr;
        QAction* a = FicheMenus()->Action("CmdGestionPrevisionnelleRepas");
        ASSERT_NE(a, nullptr);
        m = FicheMenus()->Menu("MenuAffichage");
        ASSERT_NE(m, nullptr);
        m->popup(QPoint(10, 10));
        TournerJusquAOisivete();
        ASSERT_TRUE(a->isVisible() && a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
        ASSERT_TRUE(vue);
        // Checked before the list is indexed. A panel left blank would still make the conversion
        // to a number below throw and fail the test.
        ASSERT_EQ(valeurs.size(), 6u);
        // Comparing two truth values checks both ways: the closed mark must be there on Sunday and
        // must not be there on Tuesday.
        EXPECT_EQ(date.find(TraduireCle("EcnGestionDemiPensionFerme")) != std::string::npos, choix.Ferme) << date;
        for (int repas = 0; repas < 2; ++repas) {
            // The first meal takes positions 0 to 2 and the second 3 to 5. With 120 registered and
            // 15 absent, the third value must be 105.
            const int inscrits = std::stoi(valeurs[size_t(repas * 3)]), absents = std::stoi(valeurs[size_t(repas * 3 + 1)]);
            EXPECT_EQ(std::stoi(valeurs[size_t(repas * 3 + 2)]), inscrits - absents);
            if (choix.Ferme) {
                EXPECT_EQ(inscrits, 0);
            }
        }
    }
}

} // namespace
} // namespace tvl
