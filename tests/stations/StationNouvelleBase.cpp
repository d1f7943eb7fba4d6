// The program as a new school starts it (every module of build/tavelin), with one module more that
// plays the user: no base on the command line and no profiles file, so the supervisor of a fresh
// installation comes in by himself; the start screen's button opens the construction assistant,
// its empty-base way is clicked, the file dialog gets the name typed in the folder it proposes, and
// the settings pages the new base asks for are pictured and closed. Then a teacher is typed on the
// creation row of the teachers' list, and the password of her file in its cell; the base is saved
// by its menu entry and the program quits. Lines on standard output: "image <png>", "vu\t<window>"
// for each window answered, "autre\t<window>" for one it does not know, "base\t<file>\t<pupils>\t
// <folder>" once built (UTF-8), "structure\t<subjects>\t<classes>\t<teachers>", "enregistree",
// "fin"; "ECHEC ..." on a fault. TAVELIN_ESSAI_BASE names the base's file, TAVELIN_ESSAI_ARTEFACTS
// the folder of the pictures (nouvelle-base-<name>.png). A watchdog ends the program with status 3
// after a minute.
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>
#include <typeinfo>

#include "admin/settings/ParametresGeneraux.h"
#include "app/ApplicationTavelin.h"
#include "app/Boucle.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "people/FicheDonnees.h"

namespace {

QString cheminBase;

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void Photo(QWidget* w, const char* nom) {
    const QString dossier = qEnvironmentVariable("TAVELIN_ESSAI_ARTEFACTS");
    if (dossier.isEmpty() || !w) return;
    QDir().mkpath(dossier);
    const QString png = dossier + QString("/nouvelle-base-%1.png").arg(nom);
    w->grab().save(png, "PNG");
    Dire("image " + png.toStdString());
}

// A radio button clicked on its round, as the mouse does it.
void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

// Typed a key at a time; a letter outside ASCII comes as its text, as a French keyboard sends it.
void Taper(QWidget* w, const QString& texte) {
    for (const QChar c : texte) {
        if (c.unicode() < 0x80) QTest::keyClick(w, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The windows the button's work opens, each answered once as a user does.
void Repondre() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->property("tvlNouvelleBaseVu").toBool()) continue;
        if (auto* a = dynamic_cast<tvl::TFicheAssistantConstructionBase*>(w)) {
            w->setProperty("tvlNouvelleBaseVu", true);
            Dire("vu\tassistant");
            Cliquer(a->RBConstructionBaseVide);
            QApplication::processEvents();
            Photo(a, "assistant");
            if (!a->RBConstructionBaseVide->isChecked()) Dire("ECHEC la base vide ne se choisit pas");
            QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
            return;
        }
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            w->setProperty("tvlNouvelleBaseVu", true);
            Dire("vu\tenregistrement");
            auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
            if (!nom) {
                Dire("ECHEC le dialogue d'enregistrement n'a pas de nom a taper");
                d->reject();
                return;
            }
            // the name typed in the folder the dialog proposes, then Enter once its completion
            // list, which shows a moment later, is closed as a click aside closes it
            nom->selectAll();
            Taper(nom, cheminBase);
            Photo(d, "enregistrement");
            QTimer::singleShot(300, d, [nom] {
                if (QCompleter* c = nom->completer(); c && c->popup()->isVisible()) c->popup()->hide();
                QTest::keyClick(nom, Qt::Key_Return);
            });
            return;
        }
        if (auto* p = dynamic_cast<tvl::TFicheParamGeneraux*>(w)) {
            w->setProperty("tvlNouvelleBaseVu", true);
            const int page = p->Pile->currentIndex();
            Dire("vu\tparametres\t" + std::to_string(page));
            Photo(p, ("parametres-" + std::to_string(page)).c_str());
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            return;
        }
        // anything else is said once and pictured, for the test to show
        if (w->isModal() || w->isWindow()) {
            if (w == tvl::EcranPrincipal() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
            w->setProperty("tvlNouvelleBaseVu", true);
            Dire(std::string("autre\t") + typeid(*w).name() + "\t" + w->windowTitle().toStdString());
            Photo(w, "autre");
        }
    }
}

// Turns the loop for about ms milliseconds.
void Attendre(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// Typed into a data page's list as the office types there: a double click on the cell of that
// column (by its name) and row (-1: the creation row, the last of the title rows; 0: the first
// member), then each in-place editor that opens gets the next text and Enter; the texts run out,
// Escape. A picture of the page after ("nouvelle-base-<name>.png").
void TaperDansLaListe(int page, const char* colonne, int ligne, std::deque<QString> textes, const char* image) {
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, page, true);
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheDonnees* f = tvl::FicheDonnees();
    tvl::TVyxSortedStringList* liste = nullptr;
    if (f && tvl::PageDonneesCourante() == page)
        for (QWidget* w : f->Panels[page]->findChildren<QWidget*>())
            if (auto* l = dynamic_cast<tvl::TVyxSortedStringList*>(w); l && l->isVisible()) {
                liste = l;
                break;
            }
    if (!liste) {
        std::string types;
        if (f) for (QWidget* w : f->Panels[page]->findChildren<QWidget*>()) if (w->isVisible()) types += std::string(" ") + typeid(*w).name();
        return Dire(std::string("ECHEC pas de liste pour ") + image + types.substr(0, 600));
    }
    QString dernier;
    bool ouvert = false;
    QTimer clavier;
    QObject::connect(&clavier, &QTimer::timeout, [&] {
        tvl::TChampsSaisieSimple* champ = tvl::ChampSaisieSimple.data();
        if (!champ || !champ->isVisible()) {
            ouvert = false;
            return;
        }
        // the same editor serves one cell after another: a new one shows by its text
        if (ouvert && champ->text() == dernier) return;
        ouvert = true;
        if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
        champ->selectAll();
        Taper(champ, textes.front());
        textes.pop_front();
        dernier = champ->text();
        QTest::keyClick(champ, Qt::Key_Return);
    });
    clavier.start(10);
    tvl::vcl::TRect r;
    liste->RectangleCellule(liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(colonne)) - 1, liste->Liste->FixedRows() + ligne, r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    for (int i = 0; i < 300 && (!textes.empty() || (tvl::ChampSaisieSimple && tvl::ChampSaisieSimple->isVisible())); ++i) Attendre(10);
    clavier.stop();
    essai_coquille::TournerJusquAOisivete();
    if (!textes.empty()) Dire(std::string("ECHEC des textes non tapes pour ") + image);
    Photo(tvl::EcranPrincipal(), image);
}

void Finir(int statut) {
    Dire("fin");
    if (statut) std::_Exit(statut);
    tvl::vcl::Application().Terminate();
}

void Construire() {
    QWidget* ecran = tvl::EcranPrincipal();
    Photo(ecran, "accueil");
    if (tvl::BaseChargee()) return Dire("ECHEC une base est deja ouverte"), Finir(0);
    auto* repondeur = new QTimer(ecran);
    QObject::connect(repondeur, &QTimer::timeout, Repondre);
    repondeur->start(30);
    QTest::mouseClick(tvl::EcranPrincipal()->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    repondeur->stop();
    if (!tvl::BaseChargee()) return Dire("ECHEC la base n'a pas ete construite"), Finir(0);
    // the program names its files in its code page; the test reads UTF-8
    Dire("base\t" + tvl::win::Cp1252ToUtf8(tvl::EntreeCourante()->NomFichier()) + "\t" + std::to_string(tvl::UniteEleves().Compter()) +
         "\t" + tvl::win::Cp1252ToUtf8(tvl::EntreeCourante()->Repertoire()));
    Photo(ecran, "ouverte");
    // the school's structure, typed on the data tab's pages
    // the teacher, typed on the creation row of the teachers' list, then the password of her file
    TaperDansLaListe(tvl::kPageProfesseurs, "ColProfNom", -1, {"Durand", QString::fromUtf8("H\xC3\xA9l\xC3\xA8ne")}, "professeur");
    TaperDansLaListe(tvl::kPageProfesseurs, "ColProfMotDePasseInternet", 0, {"craie2027"}, "professeur-mot-de-passe");
    Dire("structure\t" + std::to_string(tvl::UniteMatieres().Compter()) + "\t" + std::to_string(tvl::UniteClasses().Compter()) + "\t" +
         std::to_string(tvl::UniteProfesseurs().Compter()));
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* enregistrer = tvl::FicheMenus()->Action("CmdEnregistrer");
    if (!enregistrer || !enregistrer->isEnabled()) return Dire("ECHEC l'enregistrement n'est pas offert"), Finir(0);
    enregistrer->trigger();
    essai_coquille::TournerJusquAOisivete();
    Dire("enregistree");
    Finir(0);
}

// Once the start screen shows and nothing modal is left.
void Commencer(int essais) {
    if ((QApplication::activeModalWidget() || !tvl::EcranPrincipal() || !tvl::EcranPrincipal()->isVisible()) && essais < 400) {
        QTimer::singleShot(50, [essais] { Commencer(essais + 1); });
        return;
    }
    if (QApplication::activeModalWidget()) return Dire("ECHEC une fenetre attend au demarrage"), Finir(0);
    Construire();
}

void Initialiser() {
    // what holds the program, said now and then
    auto* etat = new QTimer(QCoreApplication::instance());
    QObject::connect(etat, &QTimer::timeout, [] {
        std::string vues;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) vues += std::string(" ") + typeid(*w).name() + "[" + w->windowTitle().toStdString() + "]";
        Dire("attente\t" + std::string(tvl::BaseChargee() ? "base" : "sans base") + vues);
    });
    etat->start(5000);
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        Dire("ECHEC une minute passee");
        std::_Exit(3);
    }).detach();
    tvl::RegistreCoquille().AjouterCreationDemarrage([] { QTimer::singleShot(0, [] { Commencer(0); }); });
}

constexpr tvl::Module kModules[] = {{"EssaiNouvelleBase", Initialiser, nullptr}};

} // namespace

int main(int argc, char** argv) {
    cheminBase = qEnvironmentVariable("TAVELIN_ESSAI_BASE");
    if (cheminBase.isEmpty()) {
        std::fprintf(stderr, "TAVELIN_ESSAI_BASE manque\n");
        return 2;
    }
    return tvl::LancerTavelin(argc, argv, {kModules});
}
