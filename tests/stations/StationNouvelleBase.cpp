// The program as a new school starts it (every module of build/tavelin), with one module more that
// plays the user: no base on the command line and no profiles file, so the supervisor of a fresh
// installation comes in by himself; the start screen's button opens the construction assistant,
// its empty-base way is clicked, the file dialog gets the name typed in the folder it proposes, and
// the settings pages the new base asks for are pictured and closed. Then a subject and a teacher are
// typed on the creation rows of their lists and the password of her file in its cell, a class in the
// creation field of the classes page, two pupils on the pupils list's creation row (name, first
// name, birth date, sex), each put in the class; the timetable imported from the timetable
// product's folder (TAVELIN_ESSAI_EDT) by the exchanges menu, which makes the teacher's service and
// her Monday course; a teachers' rights profile for the roll call made on the profiles screen and
// given to her; on the users screen the supervisor makes a secretaries' group and a school-life
// group, a user in each; the base is saved by its menu entry and the program quits.
// Started with the base on its command line, the program is at its next start: the login window
// gets the teacher's entry, the teacher's name window her name and the password of her file; her
// day is her course's Monday (the year's third whole week); she makes a test and types its marks,
// then calls the roll of her course. With TAVELIN_ESSAI_CONNEXION ("LOGIN:MOT DE PASSE") that user
// types his login in the login window instead ("connecte\t<user>\t<access mode>"; refused, "refus"
// once its message shows), then does the work TAVELIN_ESSAI_TRAVAIL names: "liste" (the secretary
// prints the pupils list, then the report cards, each previewed then saved to PDF) or "absence"
// (the school-life user's absence on the grid). Lines on standard output: "image <png>";
// "vu\t<window>" for each window of the first steps answered, "fenetre\t<window>" for the others,
// "autre\t<window>" for one it does not know; "champ\t<kind>\t<text>" for each in-place entry;
// "base\t<file>\t<pupils>\t<folder>" once built (UTF-8); "eleves\t<n>"; "emploi-du-temps\t<services>\t<courses>";
// "profil\t<choices>\t<teacher's profile>\t<profile made>"; "structure\t<subjects>\t<classes>\t<teachers>";
// "utilisateurs\t<users made>"; "enregistree"; "professeure\t<user>\t<teacher's record>\t<her name>";
// "date-devoir", "devoir", "note", "appel" (see Notes and Appel); "liste", "bulletins"; "absence-semaine"; "fin";
// "ECHEC ..." on a fault. TAVELIN_ESSAI_BASE names the base's file, TAVELIN_ESSAI_ARTEFACTS the
// folder of the pictures (nouvelle-base-<name>.png) and PDFs. A watchdog ends the program with
// status 3 after a minute.
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileDialog>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <typeinfo>

#include "admin/settings/ParametresGeneraux.h"
#include "ConnexionEssai.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/structure/SelectionPeriodes.h"
#include "admin/profiles/AutorisationsProfesseurs.h"
#include "admin/profiles/LignesAutorisationsProf.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "foundation/ValeursNotes.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlDevoir.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnDevoir.h"
#include "marks/saisie/EcnLstService.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "imports/ChoixSourceImport.h"
#include "imports/FicheMessageConstruireBaseVyx.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/services/TvlService.h"
#include "timetable/FicheCorrespondanceVyx.h"
#include "../app/SemainesDemoEssai.h"
#include "controls/BoutonsGeneraux.h"
#include "lessons/TvlGrille.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "dialogs/PanelEleves.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "GardeCrochet.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "print/panel/VclQrImprimante.h"
#include "print/device/ApercuImpression.h"
#include "print/device/VyxPrinter.h"
#include "admin/MotDePasse.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "app/ApplicationTavelin.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "dialogs/RepondeurSaisie.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "app/Boucle.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "dialogs/FicheSelection.h"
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
#include "people/pupils/EcnEleve.h"

namespace {

QString cheminBase;
bool professeure = false; // the base on the command line: the teacher comes in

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

// The windows that show, each handed once to the answer each time it shows again; an unknown modal
// one is said, pictured and closed by Escape.
class Fenetres {
public:
    explicit Fenetres(std::function<bool(QWidget*)> f) : f_(std::move(f)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] { Regarder(); });
        minuteur_.start(20);
    }

private:
    void Regarder() {
        std::set<QWidget*> visibles;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == tvl::EcranPrincipal() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
            visibles.insert(w);
            if (vues_.count(w)) continue;
            vues_.insert(w);
            if (f_(w) || !w->isModal()) continue;
            Dire(std::string("autre\t") + typeid(*w).name() + "\t" + w->windowTitle().toStdString());
            Photo(w, "autre");
            QTest::keyClick(w, Qt::Key_Escape);
        }
        // a window hidden is answered again when it shows again
        for (auto i = vues_.begin(); i != vues_.end();) i = visibles.count(*i) ? std::next(i) : vues_.erase(i);
    }
    std::function<bool(QWidget*)> f_;
    std::set<QWidget*> vues_;
    QTimer minuteur_;
};

// Until the entries have had their texts and no entry field is left open (three seconds at most).
void AttendreLesSaisies(const tvl::test::RepondeurSaisie& clavier, size_t attendues) {
    for (int i = 0; i < 300 && (size_t(clavier.Reponses()) < attendues || (tvl::ChampSaisieSimple && tvl::ChampSaisieSimple->isVisible())); ++i)
        Attendre(10);
    essai_coquille::TournerJusquAOisivete();
}

// The user at the keyboard of the in-place entries that open, one after the other: a text field
// (plain, numeric or masked) or a date field gets the next text typed over its content and Enter;
// the texts used up, Escape. Each field said ("champ\t<kind>\t<text>").
class Clavier {
public:
    explicit Clavier(std::deque<QString> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] { Repondre(); });
        minuteur_.start(5);
    }
    size_t Reponses() const { return reponses_; }

private:
    void Repondre() {
        QWidget* champ = nullptr;
        const char* sorte = "";
        if (tvl::ChampSaisieDate && tvl::ChampSaisieDate->isVisible()) champ = tvl::ChampSaisieDate.data(), sorte = "date";
        else if (tvl::ChampSaisieSimple && tvl::ChampSaisieSimple->isVisible()) champ = tvl::ChampSaisieSimple.data(), sorte = "texte";
        if (!champ || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        ++reponses_;
        if (textes_.empty()) {
            Dire(std::string("champ\t") + sorte + "\t(echap)");
            QTest::keyClick(champ, Qt::Key_Escape);
            return;
        }
        const QString t = textes_.front();
        textes_.pop_front();
        Dire(std::string("champ\t") + sorte + "\t" + t.toStdString());
        if (auto* e = qobject_cast<QLineEdit*>(champ)) e->selectAll();
        Taper(champ, t);
        QTest::keyClick(champ, Qt::Key_Return);
    }
    std::deque<QString> textes_;
    QTimer minuteur_;
    size_t reponses_ = 0;
};

// Until the keyboard has had its texts and no entry field is left open (three seconds at most).
void AttendreLeClavier(const Clavier& clavier, size_t attendues) {
    for (int i = 0; i < 300 && (clavier.Reponses() < attendues || (tvl::ChampSaisieSimple && tvl::ChampSaisieSimple->isVisible()) ||
                                (tvl::ChampSaisieDate && tvl::ChampSaisieDate->isVisible()));
         ++i)
        Attendre(10);
    essai_coquille::TournerJusquAOisivete();
}

// A double click on a cell of a list, as the mouse gives it, then the release that ends it.
void DoubleCliquer(tvl::TVyxSortedStringList* liste, const char* colonne, int ligne) {
    tvl::vcl::TRect r;
    const int numero = colonne ? liste->LireNumeroColonne(colonne) : -1;
    liste->RectangleCellule(numero < 0 ? 0 : liste->LirePositionAfficheeColonne(numero) - 1, liste->Liste->FixedRows() + ligne, r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(liste->Liste->Client(), Qt::LeftButton, {}, centre);
}

// A pupil typed on the creation row of the pupils list: each field the row opens gets the next text.
void CreerEleve(const std::deque<QString>& textes, const char* image) {
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, tvl::kPageEleves, true);
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheListeEleves* f = tvl::FicheListeEleves();
    if (!f || !f->ListeEleves->isVisible()) return Dire(std::string("ECHEC pas de liste des eleves pour ") + image);
    Clavier clavier(textes);
    DoubleCliquer(f->ListeEleves, "ColEleveNom", -1);
    AttendreLeClavier(clavier, textes.size());
    if (clavier.Reponses() < textes.size()) Dire(std::string("ECHEC des textes non tapes pour ") + image);
    Photo(tvl::EcranPrincipal(), image);
}

// In the selection window, the line of that record clicked, then Valider; false without it.
bool ChoisirDansLaSelection(tvl::TFicheSelection* s, uint32_t element) {
    const int position = element ? tvl::PositionElementSelection(element) : 0;
    if (position == 0) return false;
    tvl::TVyxStringList* l = s->ListeSelection->Liste;
    tvl::vcl::TRect r;
    l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
    return true;
}

// The window of a choice that opens, answered once: the selection window gets the line of that
// text; anything else is said, pictured and closed by Escape. The choices made.
class Selection {
public:
    Selection(std::function<uint32_t()> element, const char* image) : element_(std::move(element)), image_(image) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] { Repondre(); });
        minuteur_.start(10);
    }
    int Choix() const { return choix_; }

private:
    void Repondre() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == tvl::EcranPrincipal() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
            if (w->property("tvlNouvelleBaseVu").toBool()) continue;
            auto* s = dynamic_cast<tvl::TFicheSelection*>(w);
            if (!s && !w->isModal()) continue;
            w->setProperty("tvlNouvelleBaseVu", true);
            if (s && !choix_) Photo(s, image_);
            if (s && ChoisirDansLaSelection(s, element_())) {
                ++choix_;
                QTimer::singleShot(0, s, [s] { s->setProperty("tvlNouvelleBaseVu", false); });
                return;
            }
            Dire(std::string("autre\t") + typeid(*w).name() + "\t" + w->windowTitle().toStdString());
            Photo(w, (std::string(image_) + "-autre").c_str());
            if (s) QTest::mouseClick(s->BoutonAnnuler, Qt::LeftButton);
            else QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
    }
    std::function<uint32_t()> element_;
    const char* image_;
    QTimer minuteur_;
    int choix_ = 0;
};

// The pupils of the list put in a class: a double click on the class cell of each row, then in
// the window of the classes that opens, the class's line and Valider.
void MettreEnClasse(int lignes, const QString& classe, const char* image) {
    tvl::TFicheListeEleves* f = tvl::FicheListeEleves();
    if (!f || !f->ListeEleves->isVisible()) return Dire(std::string("ECHEC pas de liste des eleves pour ") + image);
    Selection choix(
        [classe] {
            tvl::TPositionSauvee p(tvl::UniteClasses().Table());
            return tvl::ClassesPositionnerSurNom(tvl::win::FromQString(classe)) ? uint32_t(tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table())) : 0u;
        },
        "choix-classe");
    for (int i = 0; i < lignes; ++i) DoubleCliquer(f->ListeEleves, "ColEleveClasse", i);
    essai_coquille::TournerJusquAOisivete();
    if (choix.Choix() != lignes) Dire("ECHEC la classe choisie " + std::to_string(choix.Choix()) + " fois sur " + std::to_string(lignes));
    Photo(tvl::EcranPrincipal(), image);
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
    const size_t attendues = textes.size();
    std::deque<std::string> cp1252;
    for (const QString& t : textes) cp1252.push_back(tvl::win::FromQString(t));
    tvl::test::RepondeurSaisie clavier(std::move(cp1252));
    tvl::vcl::TRect r;
    // no column named: the first shown
    const int numero = colonne ? liste->LireNumeroColonne(colonne) : -1;
    liste->RectangleCellule(numero < 0 ? 0 : liste->LirePositionAfficheeColonne(numero) - 1, liste->Liste->FixedRows() + ligne, r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    // a double click, then the release that ends it, as the lists take a press for a drag
    QTest::mouseDClick(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(liste->Liste->Client(), Qt::LeftButton, {}, centre);
    AttendreLesSaisies(clavier, attendues);
    if (size_t(clavier.Reponses()) < attendues) Dire(std::string("ECHEC des textes non tapes pour ") + image);
    Photo(tvl::EcranPrincipal(), image);
}

// A class made on the classes page: its name typed in the creation field over the list, Enter.
void CreerClasse(const QString& nom) {
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, tvl::kPageClasses, true);
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheDonnees* f = tvl::FicheDonnees();
    QLineEdit* champ = f && tvl::PageDonneesCourante() == tvl::kPageClasses ? f->Panels[tvl::kPageClasses]->findChild<QLineEdit*>("SaisieCreation") : nullptr;
    if (!champ || !champ->isVisible()) return Dire("ECHEC pas de champ pour creer une classe");
    QTest::mouseClick(champ, Qt::LeftButton);
    Taper(champ, nom);
    QTest::keyClick(champ, Qt::Key_Return);
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "classe");
}

// The users screen, opened by its menu entry with the supervisor's password (a fresh installation's
// has none: OK clicked on the empty field); a group made by its button and its name typed, then a
// user made by a click on the group's icon, his code, name and password typed; the screen pictured
// and closed. "utilisateurs\t<users made>".
void CreerGroupeEtUtilisateur(tvl::TFicheAdministrationUtilisateurs* f, const QString& groupe, const std::vector<QString>& utilisateur) {
    {
        tvl::test::RepondeurSaisie clavier({tvl::win::FromQString(groupe)});
        QTest::mouseClick(f->BtnGroupesModif, Qt::LeftButton);
        AttendreLesSaisies(clavier, 1);
    }
    uint32_t numero = 0;
    {
        tvl::TPositionSauvee p(tvl::BaseUtilisateurs.Groupes);
        if (tvl::ChercherGroupeUtilisateursParNom(tvl::win::FromQString(groupe)))
            numero = uint32_t(tvl::StockageNumeroRecordCourant(tvl::BaseUtilisateurs.Groupes));
    }
    if (!numero) return Dire("ECHEC le groupe " + groupe.toStdString() + " n'a pas ete cree");
    std::deque<std::string> textes;
    for (const QString& t : utilisateur) textes.push_back(tvl::win::FromQString(t));
    tvl::test::RepondeurSaisie clavier(std::move(textes));
    tvl::vcl::TRect r;
    f->ListeGroupesModif->RectangleCellule(0, f->LigneDuGroupe(numero) + f->ListeGroupesModif->FixedRows() - 1, r);
    QTest::mouseClick(f->ListeGroupesModif->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    AttendreLesSaisies(clavier, utilisateur.size());
}

// The teachers' rights profile the supervisor makes for the roll call: on the teachers' page, its
// profiles button; a profile typed on the creation row of the profiles list, "Saisir les absences et
// les retards" ticked in the teacher mode's column (its topic opened first when folded); then back on
// the teachers' list, the teacher's row clicked and the profile given by the Edit menu's entry, in
// the selection window. "profil\t<profile given to the teacher>".
void DonnerProfilAppel() {
    constexpr int kSaisieAbsences = 17, kRubriqueAbsences = 6;
    const QString nom = "Appel";
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, tvl::kPageProfesseurs, true);
    essai_coquille::TournerJusquAOisivete();
    auto bouton = [](const char* nom) { return tvl::EcranPrincipal()->findChild<QToolButton*>(nom); };
    QToolButton* profils = bouton("BtnAfficherAutorisationProfesseur");
    if (!profils || !profils->isVisible()) return Dire("ECHEC pas de bouton des profils des professeurs");
    QTest::mouseClick(profils, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheAffichageAutorisationProf* f = tvl::FicheAutorisationsProfesseurs();
    if (!f || !f->ListeProfils->isVisible()) return Dire("ECHEC l'ecran des profils ne s'ouvre pas");
    const auto centre = [](tvl::TVyxStringList* l, const char* colonne, int ligne) {
        tvl::vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, ligne, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    {
        Clavier clavier({nom});
        QTest::mouseClick(f->ListeProfils->Client(), Qt::LeftButton, {}, centre(f->ListeProfils, "ColProfil", f->ListeProfils->FixedRows() - 1));
        AttendreLeClavier(clavier, 1);
    }
    uint32_t profil = 0;
    {
        tvl::TTableStockage* t = tvl::UniteAutorisationsProf().Table();
        tvl::TPositionSauvee garde(t);
        for (bool ok = tvl::StockageAllerAuPremier(t, 1); ok; ok = tvl::StockageAllerAuSuivant(t, 1))
            if (tvl::AutorisationProfCourante().Libelle.Texte() == nom.toStdString()) profil = uint32_t(tvl::StockageNumeroRecordCourant(t));
    }
    if (!profil || f->ProfilCourant != profil) return Dire("ECHEC le profil n'a pas ete cree");
    const auto rang = [f](int valeur, bool titre) {
        for (size_t k = 0; k < f->Affichees.size(); ++k) {
            const tvl::LigneAutorisation& g = f->Lignes.Lignes()[size_t(f->Affichees[k])];
            if (g.Titre == titre && (titre ? g.Rubrique : g.Genre) == valeur) return int(k) + f->ListeAutorisation->FixedRows();
        }
        return -1;
    };
    if (rang(kSaisieAbsences, false) < 0 && rang(kRubriqueAbsences, true) >= 0)
        QTest::mouseClick(f->ListeAutorisation->Client(), Qt::LeftButton, {}, centre(f->ListeAutorisation, "ColAutorisation", rang(kRubriqueAbsences, true)));
    essai_coquille::TournerJusquAOisivete();
    if (rang(kSaisieAbsences, false) < 0) return Dire("ECHEC le droit de saisir les absences n'est pas montre");
    // the list scrolled down to the row, as its scroll bar does
    f->ListeAutorisation->EcrirePremiereLigneVisible(rang(kSaisieAbsences, false) - 2);
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(f->ListeAutorisation->Client(), Qt::LeftButton, {}, centre(f->ListeAutorisation, "ColAutModeEnsTavelin", rang(kSaisieAbsences, false)));
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "profil-appel");
    QTest::mouseClick(bouton("BtnAfficherListeProfesseurs"), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheDonnees* d = tvl::FicheDonnees();
    tvl::TVyxSortedStringList* liste = nullptr;
    for (QWidget* w : d->Panels[tvl::kPageProfesseurs]->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<tvl::TVyxSortedStringList*>(w); l && l->isVisible()) liste = l;
    if (!liste) return Dire("ECHEC la liste des professeurs ne revient pas");
    tvl::vcl::TRect r;
    liste->RectangleCellule(0, liste->Liste->FixedRows(), r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    Selection choix([profil] { return profil; }, "choix-profil");
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* a = tvl::FicheMenus()->Action("CmdAffecterAutorisationProfesseurs");
    if (!a || !a->isEnabled()) return Dire("ECHEC l'affectation d'un profil n'est pas offerte");
    a->trigger();
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "professeur-profil");
    uint32_t donne = 0;
    if (tvl::ProfesseursTrouverParNomPrenom("Durand", tvl::win::FromQString(QString::fromUtf8("H\xC3\xA9l\xC3\xA8ne"))))
        donne = tvl::ProfesseurCourant().Autorisation;
    Dire("profil\t" + std::to_string(choix.Choix()) + "\t" + std::to_string(donne) + "\t" + std::to_string(profil));
}

void Administrer() {
    int faits = 0;
    QTimer connexion, ecran;
    QObject::connect(&connexion, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = dynamic_cast<tvl::TFicheConnexion*>(w); c && c->isVisible() && !c->property("tvlNouvelleBaseVu").toBool()) {
                c->setProperty("tvlNouvelleBaseVu", true);
                Dire("vu\tconnexion-administrateur");
                Photo(c, "connexion-administrateur");
                QTest::mouseClick(c->BtnOk, Qt::LeftButton);
            }
    });
    QObject::connect(&ecran, &QTimer::timeout, [&] {
        tvl::TFicheAdministrationUtilisateurs* f = tvl::FicheAdministrationUtilisateurs();
        if (!f || !f->isVisible() || f->property("tvlNouvelleBaseVu").toBool()) return;
        f->setProperty("tvlNouvelleBaseVu", true);
        ecran.stop();
        Dire("vu\tutilisateurs");
        CreerGroupeEtUtilisateur(f, QString::fromUtf8("Secr\xC3\xA9tariat"), {"ms", QString::fromUtf8("Martine Secr\xC3\xA9taire"), "ecole"});
        CreerGroupeEtUtilisateur(f, "Vie scolaire", {"vs", "Victor Surveillant", "cpe"});
        for (const char* code : {"MS", "VS"}) {
            tvl::TPositionSauvee p(tvl::BaseUtilisateurs.Utilisateurs);
            faits += tvl::ChercherUtilisateurParCode(code);
        }
        Photo(f, "utilisateurs");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    connexion.start(30);
    ecran.start(30);
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* a = tvl::FicheMenus()->Action("CmdAdministrationUtilisateurs");
    if (!a || !a->isEnabled()) return Dire("ECHEC l'administration des utilisateurs n'est pas offerte");
    a->trigger();
    essai_coquille::TournerJusquAOisivete();
    Dire("utilisateurs\t" + std::to_string(faits));
}

// In the chooser's folder tree, from the folder it opens on to that folder by the keyboard, as a
// user without a path field goes there: Left (closing, then up) to each common parent, then each
// name typed over the folder's children, Right to open it.
bool AllerAuDossier(QTreeView* arbre, const QString& cible) {
    auto* modele = qobject_cast<QFileSystemModel*>(arbre->model());
    if (!modele) return false;
    const auto attendreEnfants = [&](const QModelIndex& i) {
        if (modele->canFetchMore(i)) modele->fetchMore(i);
        for (int n = 0; n < 300 && modele->rowCount(i) == 0; ++n) Attendre(10);
    };
    arbre->setFocus();
    const QString but = QDir(cible).canonicalPath();
    for (int n = 0; n < 40 && !(but + "/").startsWith(QDir(modele->filePath(arbre->currentIndex())).canonicalPath() + "/"); ++n) {
        QTest::keyClick(arbre, Qt::Key_Left);
        if (arbre->isExpanded(arbre->currentIndex())) QTest::keyClick(arbre, Qt::Key_Left);
    }
    for (int n = 0; n < 40; ++n) {
        const QString ici = QDir(modele->filePath(arbre->currentIndex())).canonicalPath();
        if (ici == but) return true;
        const QString suivant = but.mid(ici.size() + (ici.endsWith('/') ? 0 : 1)).section('/', 0, 0);
        QTest::keyClick(arbre, Qt::Key_Right);
        attendreEnfants(arbre->currentIndex());
        Attendre(QApplication::keyboardInputInterval() + 10);
        QTest::keyClicks(arbre, suivant);
        if (QFileInfo(modele->filePath(arbre->currentIndex())).fileName() != suivant) return false;
    }
    return false;
}

// The school's timetable imported from the timetable product's folder (TAVELIN_ESSAI_EDT) by the
// exchanges menu: its notice, the chooser where the folder is reached by the keyboard and the
// timetable ticked, the correspondence forms validated, its questions answered Yes and its
// information OK. "emploi-du-temps\t<services>\t<courses>".
void ImporterEmploiDuTemps() {
    const QString dossier = qEnvironmentVariable("TAVELIN_ESSAI_EDT");
    if (dossier.isEmpty()) return Dire("ECHEC TAVELIN_ESSAI_EDT manque");
    Fenetres f([&](QWidget* w) {
        Dire(std::string("fenetre\t") + typeid(*w).name() + "\t" + w->windowTitle().toStdString());
        if (auto* m = dynamic_cast<tvl::TFicheMessageConstruireBaseVyx*>(w)) {
            Photo(m, "edt-avis");
            QTimer::singleShot(0, m, [m] { QTest::mouseClick(m->BtnValiderConstruire, Qt::LeftButton); });
            return true;
        }
        if (auto* c = dynamic_cast<tvl::TFicheBasesGEP1*>(w)) {
            QTimer::singleShot(0, c, [c, dossier] {
                if (!AllerAuDossier(c->ShellTreeView1, dossier)) Dire("ECHEC le dossier du produit n'est pas atteint: " + c->RepertoireSelectionne());
                Cliquer(c->CBVyx[0]);
                Photo(c, "edt-choix");
                QTest::mouseClick(c->BoutonCharger, Qt::LeftButton);
            });
            return true;
        }
        if (auto* c = dynamic_cast<tvl::TFicheCorrespondanceVyx*>(w)) {
            QTimer::singleShot(0, c, [c] {
                Photo(c, ("edt-correspondance-" + std::to_string(c->Genre())).c_str());
                QTest::mouseClick(c->BoutonValider, Qt::LeftButton);
            });
            return true;
        }
        if (auto* m = dynamic_cast<tvl::TVyxMessageForm*>(w)) {
            QTimer::singleShot(0, m, [m] {
                Photo(m, "edt-message");
                QWidget* b = nullptr;
                for (const char* nom : {"BtnOui", "BtnOK"})
                    if (auto* c = m->findChild<QWidget*>(nom); !b && c && c->isVisible()) b = c;
                if (b) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                else Dire("ECHEC un message sans Oui ni OK");
            });
            return true;
        }
        return false;
    });
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* a = tvl::FicheMenus()->Action("CmdImporterDonneesVyx");
    if (!a || !a->isEnabled()) return Dire("ECHEC l'import de l'emploi du temps n'est pas offert");
    a->trigger();
    essai_coquille::TournerJusquAOisivete();
    for (int i = 0; i < 1000 && QApplication::activeModalWidget(); ++i) Attendre(10);
    Photo(tvl::EcranPrincipal(), "edt-importe");
    Dire("emploi-du-temps\t" + std::to_string(tvl::UniteServices().Compter()) + "\t" + std::to_string(tvl::UniteCours().Compter()));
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
    TaperDansLaListe(tvl::kPageMatieres, nullptr, -1, {QString::fromUtf8("Math\xC3\xA9matiques"), "MATHS"}, "matiere");
    const uint32_t classes = tvl::UniteClasses().Compter();
    CreerClasse("6A");
    if (tvl::UniteClasses().Compter() != classes + 1) Dire("ECHEC la classe n'a pas ete creee");
    CreerEleve({"Martin", QString::fromUtf8("L\xC3\xA9" "a"), "12/03/2014", "F"}, "eleve-1");
    CreerEleve({"Bernard", "Hugo", "05/09/2013", "M"}, "eleve-2");
    MettreEnClasse(2, "6A", "eleves");
    ImporterEmploiDuTemps();
    DonnerProfilAppel();
    Dire("eleves\t" + std::to_string(tvl::UniteEleves().Compter()));
    Administrer();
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

// ---------------------------------------------------------------- the teacher, at the next start

// The login window the program shows at start-up, now that the base has users: its teacher's entry
// clicked; then the teacher's name window that the base's opening shows, her name typed, Enter, the
// password of her file, OK.
void EntrerEnProfesseure() {
    auto* repondeur = new QTimer(QCoreApplication::instance());
    QObject::connect(repondeur, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->property("tvlNouvelleBaseVu").toBool()) continue;
            if (auto* c = dynamic_cast<tvl::TFicheConnexion*>(w)) {
                w->setProperty("tvlNouvelleBaseVu", true);
                Dire("vu\tconnexion");
                Photo(c, "professeure-connexion");
                QTest::mouseClick(c->BtnEnseignant, Qt::LeftButton);
                return;
            }
            if (auto* f = dynamic_cast<tvl::TFicheMotDePasse*>(w); f && f->Mode == tvl::mmConnexion) {
                w->setProperty("tvlNouvelleBaseVu", true);
                Dire("vu\tprofesseur");
                Taper(f->UserName, "Durand");
                QTest::keyClick(f->UserName, Qt::Key_Return);
                Taper(f->Password, "craie2027");
                Photo(f, "professeure-nom");
                QTest::mouseClick(f->BtnOk, Qt::LeftButton);
                return;
            }
            if (w != tvl::EcranPrincipal() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup && w->isModal()) {
                w->setProperty("tvlNouvelleBaseVu", true);
                Dire(std::string("autre\t") + typeid(*w).name() + "\t" + w->windowTitle().toStdString());
                Photo(w, "professeure-autre");
            }
        }
    });
    repondeur->start(30);
}


// The preview window's own close button clicked.
void FermerApercu(QWidget* w) {
    if (auto* p = dynamic_cast<tvl::TFichePrevoir*>(w)) return QTest::mouseClick(p->BtnTerminer, Qt::LeftButton);
    if (auto* b = w->findChild<QToolButton*>("BtnFermer"); b && b->isVisible()) return QTest::mouseClick(b, Qt::LeftButton);
    Dire(std::string("ECHEC l'apercu ne se ferme pas ") + typeid(*w).name());
}

// The secretary's printed list of the pupils, from the pupils page of the data tab (Ctrl+P): all the
// pupils, the preview ("Aperçu") pictured and closed, then "Enregistrer en PDF", the file named in
// the file dialog, then the form closed. "liste\t<previews>\t<pdf>".
void ListeImprimee() {
    // no printer on the machine, whatever it has
    ::essai::GardeCrochet<tvl::OperationsImprimantesSysteme> systeme(tvl::SystemeImprimante);
    tvl::SystemeImprimante.Lister = [] { return std::vector<std::string>{}; };
    tvl::SystemeImprimante.ParDefaut = [] { return std::string(); };
    tvl::LibererVyxPrinter();
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, tvl::kPageEleves, true);
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "secretaire-eleves");
    const QString pdf = qEnvironmentVariable("TAVELIN_ESSAI_ARTEFACTS") + "/nouvelle-base-liste-eleves.pdf";
    QFile::remove(pdf);
    int apercus = 0, formes = 0;
    QPointer<tvl::TFicheImpListeEleve> forme;
    Fenetres f([&](QWidget* w) {
        if (auto* fi = dynamic_cast<tvl::TFicheImpListeEleve*>(w)) {
            if (formes++) return true;
            forme = fi;
            tvl::TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTimer::singleShot(0, fi, [fi, p] {
                QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
                Photo(fi, "liste-eleves-forme");
                QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            });
            return true;
        }
        if (auto* fichier = qobject_cast<QFileDialog*>(w)) {
            QTimer::singleShot(0, fichier, [fichier, pdf] {
                auto* nom = fichier->findChild<QLineEdit*>("fileNameEdit");
                if (!nom) return fichier->reject();
                nom->selectAll();
                Taper(nom, pdf);
                if (QCompleter* c = nom->completer(); c && c->popup()->isVisible()) c->popup()->hide();
                QTest::keyClick(nom, Qt::Key_Return);
            });
            return true;
        }
        if (w->windowTitle().contains(QString::fromUtf8("Aper\xC3\xA7u")) || dynamic_cast<tvl::TFichePrevoir*>(w)) {
            ++apercus;
            QTimer::singleShot(300, w, [w, &forme] {
                Photo(w, "liste-eleves-apercu");
                FermerApercu(w);
                // the form again: to PDF, then closed
                QTimer::singleShot(0, [&forme] {
                    if (!forme) return Dire("ECHEC la forme d'impression est partie avec l'apercu");
                    QTest::mouseClick(forme->QRVCLImprimante1->BtnPdf, Qt::LeftButton);
                    QTimer::singleShot(0, [&forme] {
                        if (forme) QTest::mouseClick(forme->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
                    });
                });
            });
            return true;
        }
        return false;
    });
    tvl::EcranPrincipal()->activateWindow();
    if (!QTest::qWaitForWindowActive(tvl::EcranPrincipal())) Dire("ECHEC la fenetre principale n'est pas active");
    QTest::keyClick(tvl::EcranPrincipal(), Qt::Key_P, Qt::ControlModifier);
    essai_coquille::TournerJusquAOisivete();
    for (int i = 0; i < 500 && forme && forme->isVisible(); ++i) Attendre(10);
    tvl::LibererVyxPrinter();
    if (!formes) Dire("ECHEC Ctrl+P n'ouvre pas l'impression de la liste des eleves");
    Dire("liste\t" + std::to_string(apercus) + "\t" + (QFileInfo::exists(pdf) ? pdf.toStdString() : std::string()));
}

// The secretary's report cards of the class, from the report cards tab's printing page: the print
// dialog's preview ("Aperçu"), the school's copy ticked as the pupils have no guardians yet, the
// preview pictured and closed, then in the dialog shown again "Enregistrer en PDF", the file named
// in the file dialog. "bulletins\t<previews>\t<pdf>".
void Bulletins() {
    ::essai::GardeCrochet<tvl::OperationsImprimantesSysteme> systeme(tvl::SystemeImprimante);
    tvl::SystemeImprimante.Lister = [] { return std::vector<std::string>{}; };
    tvl::SystemeImprimante.ParDefaut = [] { return std::string(); };
    tvl::LibererVyxPrinter();
    tvl::SelectionnerOnglet(tvl::kOngletBulletins, tvl::kPageBulletinsImpression, true);
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheListeRessources* classes = tvl::FicheListeClasses();
    if (!classes || classes->Liste->count() == 0) return Dire("ECHEC pas de classe a choisir pour les bulletins");
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "bulletins");
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* imprimer = tvl::FicheMenus()->Action("PrintBtn");
    if (!imprimer || !imprimer->isVisible() || !imprimer->isEnabled()) return Dire("ECHEC l'impression des bulletins n'est pas offerte");
    const QString pdf = qEnvironmentVariable("TAVELIN_ESSAI_ARTEFACTS") + "/nouvelle-base-bulletins.pdf";
    QFile::remove(pdf);
    int apercus = 0, dialogues = 0;
    Fenetres f([&](QWidget* w) {
        if (auto* d = dynamic_cast<tvl::TFicheParamImpListeBulletin*>(w)) {
            const bool premier = dialogues++ == 0;
            QTimer::singleShot(0, d, [d, premier] {
                if (premier && !d->CBDestEtablissement->isChecked()) Cliquer(d->CBDestEtablissement);
                if (premier) Photo(d, "bulletins-dialogue");
                QTest::mouseClick(premier ? d->BtnPrevoir : d->BtnPdf, Qt::LeftButton);
            });
            return true;
        }
        if (w->windowTitle().contains(QString::fromUtf8("Aper\xC3\xA7u")) || dynamic_cast<tvl::TFichePrevoir*>(w)) {
            if (dynamic_cast<tvl::TFichePrevoirPanel*>(w)) return true;
            ++apercus;
            QTimer::singleShot(300, w, [w] {
                Photo(w, "bulletins-apercu");
                FermerApercu(w);
            });
            return true;
        }
        if (auto* fichier = qobject_cast<QFileDialog*>(w)) {
            QTimer::singleShot(0, fichier, [fichier, pdf] {
                auto* nom = fichier->findChild<QLineEdit*>("fileNameEdit");
                if (!nom) return fichier->reject();
                nom->selectAll();
                Taper(nom, pdf);
                if (QCompleter* c = nom->completer(); c && c->popup()->isVisible()) c->popup()->hide();
                QTest::keyClick(nom, Qt::Key_Return);
            });
            return true;
        }
        if (auto* m = dynamic_cast<tvl::TVyxMessageForm*>(w)) {
            QTimer::singleShot(0, m, [m] { Photo(m, "bulletins-message"); });
            return false;
        }
        return false;
    });
    imprimer->trigger();
    essai_coquille::TournerJusquAOisivete();
    for (int i = 0; i < 500 && QApplication::activeModalWidget(); ++i) Attendre(10);
    tvl::LibererVyxPrinter();
    Dire("bulletins\t" + std::to_string(apercus) + "\t" + (QFileInfo::exists(pdf) ? pdf.toStdString() : std::string()));
}

// A main tab by its button, the mouse coming from elsewhere as it does.
bool CliquerOnglet(int onglet) {
    tvl::TEcranPrincipal* f = tvl::EcranPrincipal();
    f->MettreAJourBoutonsOnglets();
    if (!f->BoutonsGeneraux->Bouton(onglet).Visible()) return false;
    const tvl::vcl::TRect zone = f->BoutonsGeneraux->RectBouton(onglet);
    const QPoint centre((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    QTest::mouseMove(f->BoutonsGeneraux, QPoint(1, 1));
    QTest::mouseMove(f->BoutonsGeneraux, centre);
    QTest::mouseClick(f->BoutonsGeneraux, Qt::LeftButton, {}, centre);
    essai_coquille::TournerJusquAOisivete();
    return tvl::OngletCourant == onglet;
}

// The school-life user's absence of a pupil: the school-life tab by its button, the class by the
// keyboard in the screen's class combo, the third whole week of the year in the week chooser, the
// first pupil of the docked list clicked, then Monday's places 1 and 2 dragged over on the grid.
// "absence\t<pupil>\t<first place>\t<last place>" for each absence of the base after.
void Absence() {
    constexpr int kOngletVieScolaire = 6;
    if (!CliquerOnglet(kOngletVieScolaire)) return Dire("ECHEC l'onglet de la vie scolaire n'est pas offert");
    tvl::TFicheGrilleAbsRet* g = tvl::FicheGrilleAbsRet();
    if (!g || !g->PanelFond->isVisible()) return Photo(tvl::EcranPrincipal(), "vie-scolaire"), Dire("ECHEC la grille des absences n'est pas montree");
    Fenetres f([](QWidget* w) {
        Dire(std::string("fenetre\t") + typeid(*w).name() + "\t" + w->windowTitle().toStdString());
        return false;
    });
    QComboBox* combo = g->ComboClasses;
    const int cible = combo->findText("6A");
    if (cible < 0) return Dire("ECHEC la classe n'est pas dans la liste des classes");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    const int32_t semaine = essai_demo::SemaineDeClasseDemo(3);
    if (semaine <= 0) return Dire("ECHEC l'annee n'a pas trois semaines entieres");
    tvl::TCustomPanelDomaine* semaines = g->ObjetDomaineAbsRet->LireDomaine(1)->PanelSemaines();
    QTest::mouseClick(semaines, Qt::LeftButton, {}, semaines->RectCellule(semaine).ToQRect().center());
    essai_coquille::TournerJusquAOisivete();
    if (!tvl::FicheListeElevesSelection) return Dire("ECHEC pas de liste des eleves a cote de la grille");
    tvl::TVyxSortedStringList* l = tvl::FicheListeElevesSelection->ListeElevesSelection;
    tvl::vcl::TRect r;
    l->RectangleCellule(0, l->Liste->FixedRows(), r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    if (tvl::ElevesGrilleAbsence().size() != 1) return Dire("ECHEC " + std::to_string(tvl::ElevesGrilleAbsence().size()) + " eleves choisis");
    tvl::TGrilleZoom* zoom = g->GrilleAbsRet.get();
    QWidget* cellules = zoom->PanelCellules();
    const auto centre = [zoom](int jour, int place) {
        const tvl::vcl::TRect c = zoom->RectangleCellule({jour, place});
        return QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
    };
    zoom->RendreCelluleVisible({0, 1});
    QTest::mousePress(cellules, Qt::LeftButton, {}, centre(0, 1));
    QTest::mouseMove(cellules, centre(0, 2));
    QTest::mouseRelease(cellules, Qt::LeftButton, {}, centre(0, 2));
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "absence");
    Dire("absence-semaine\t" + std::to_string(semaine) + "\t" + std::to_string(tvl::ConvertirPlaceSemaineEnPlace(1, semaine)) + "\t" +
         std::to_string(tvl::ConvertirPlaceSemaineEnPlace(2, semaine)));
    tvl::TTableStockage* t = tvl::UniteAbsences().Table();
    tvl::TPositionSauvee position(t);
    for (bool ok = tvl::StockageAllerAuPremier(t, 0); ok; ok = tvl::StockageAllerAuSuivant(t, 0))
        Dire("absence\t" + std::to_string(tvl::AbsenceCourante().Eleve) + "\t" + std::to_string(tvl::AbsenceCourante().PlaceDebut) + "\t" +
             std::to_string(tvl::AbsenceCourante().PlaceFin));
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* enregistrer = tvl::FicheMenus()->Action("CmdEnregistrer");
    if (!enregistrer || !enregistrer->isEnabled()) return Dire("ECHEC l'enregistrement n'est pas offert");
    enregistrer->trigger();
    essai_coquille::TournerJusquAOisivete();
    Dire("enregistree");
}

// A user of the login window, TAVELIN_ESSAI_CONNEXION typed in it (ConnexionEssai.h): once the
// base is open, "connecte\t<user>\t<access mode>" and a picture of what he finds.
void Utilisateur(int essais) {
    if ((QApplication::activeModalWidget() || !tvl::BaseChargee()) && essais < 400) {
        QTimer::singleShot(50, [essais] { Utilisateur(essais + 1); });
        return;
    }
    if (!tvl::BaseChargee()) return Dire("ECHEC la base ne s'est pas ouverte"), Finir(0);
    essai_coquille::TournerJusquAOisivete();
    Dire("connecte\t" + tvl::CodeUtilisateurCourant + "\t" + std::to_string(int(tvl::ModeAcces)));
    Photo(tvl::EcranPrincipal(), ("connecte-" + QString::fromStdString(tvl::CodeUtilisateurCourant).toLower().toStdString()).c_str());
    const QString travail = qEnvironmentVariable("TAVELIN_ESSAI_TRAVAIL");
    if (travail == "liste") ListeImprimee(), Bulletins();
    if (travail == "absence") Absence();
    Finir(0);
}

// The teacher's first test and its marks: the marks tab's entry by class, her class and her service
// clicked, "Créer un devoir", the test's window pictured and its Créer clicked; then a double click on
// the first pupil's cell of the test, "12,5" typed and Enter, "a" for absent and Enter in the cell
// Enter opened below, the next one left by Escape; the base saved by its menu entry.
// "devoir\t<tests>" then "note\t<pupil's record>\t<mark as stored>" for each pupil of the grid.
void Notes() {
    tvl::SelectionnerOnglet(tvl::kOngletNotes, 2, true);
    essai_coquille::TournerJusquAOisivete();
    if (tvl::OngletCourant != tvl::kOngletNotes) return Dire("ECHEC l'onglet des notes n'est pas offert");
    tvl::TFicheListeRessources* classes = tvl::FicheListeClasses();
    if (!classes || classes->Liste->count() == 0) return Dire("ECHEC pas de classe dans l'onglet des notes");
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    if (!tvl::FicheListeServicesSelection || !tvl::FicheAffichageNote) return Dire("ECHEC pas de choix des services");
    tvl::TVyxSortedStringList* services = tvl::FicheListeServicesSelection->ListeServicesSelection;
    if (services->Liste->RowCount() <= services->Liste->FixedRows()) return Dire("ECHEC le service n'est pas propose");
    tvl::vcl::TRect r;
    services->RectangleCellule(0, services->Liste->FixedRows(), r);
    QTest::mouseClick(services->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    tvl::TFicheAffichageNote* e = tvl::FicheAffichageNote;
    Photo(tvl::EcranPrincipal(), "professeure-notes-vide");
    if (!e->BtnCreer->isVisible() || !e->BtnCreer->isEnabled()) return Dire("ECHEC Creer un devoir n'est pas offert");
    int fiches = 0;
    {
        Fenetres f([&](QWidget* w) {
            if (auto* d = dynamic_cast<tvl::TFicheDevoir*>(w)) {
                ++fiches;
                QTimer::singleShot(0, d, [d] {
                    // a test of the Monday of the year's eighth whole week, in the first trimester that
                    // the grid shows: its date typed over the day, the month and the year, the picker
                    // moving on by itself
                    const double jour = std::trunc(essai_demo::JourSemaineDemo(essai_demo::SemaineDeClasseDemo(8), 0));
                    QDateEdit* date = d->SaisieDateDevoir;
                    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(6, date->height() / 2));
                    QTest::keyClicks(date, QDate(1899, 12, 30).addDays(qint64(jour)).toString("dd/MM/yyyy"));
                    Dire("date-devoir\t" + std::to_string(int64_t(jour)));
                    Photo(d, "professeure-devoir");
                    QTest::mouseClick(d->BtnCreerValider, Qt::LeftButton);
                });
                return true;
            }
            return false;
        });
        QTest::mouseClick(e->BtnCreer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        for (int i = 0; i < 300 && QApplication::activeModalWidget(); ++i) Attendre(10);
    }
    Photo(tvl::EcranPrincipal(), "professeure-devoir-cree");
    Dire("devoir\t" + std::to_string(fiches) + "\t" + std::to_string(e->Grille.Colonnes.size()) + "\t" + std::to_string(tvl::UniteTableDevoirs().Compter()));
    if (e->Grille.Colonnes.empty() || e->Grille.Lignes.size() < 2) return Dire("ECHEC pas de devoir ou pas d'eleves dans la grille");
    // the marks' own field, besides the plain ones
    QTimer note;
    int tapes = 0;
    QObject::connect(&note, &QTimer::timeout, [&] {
        QWidget* champ = tvl::ChampSaisieNote.data();
        if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        if (tapes >= 2) return QTest::keyClick(champ, Qt::Key_Escape);
        QTest::keyClicks(champ, tapes++ == 0 ? "12,5" : "a");
        QTest::keyClick(champ, Qt::Key_Return);
    });
    note.start(5);
    const size_t premier = e->Grille.Ordre.empty() ? 0 : e->Grille.Ordre[0];
    tvl::TVyxStringList* liste = e->ListeEleves->Liste;
    const int col = liste->LirePositionAfficheeColonne(e->NumeroPremiereColonneDevoir()) - 1;
    const tvl::vcl::TRect c = liste->CalculerRectangleCellule(col, e->LigneGrilleDe(premier));
    const QPoint centre((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->Client(), Qt::LeftButton, {}, centre);
    for (int i = 0; i < 300 && (tapes < 2 || (tvl::ChampSaisieNote && tvl::ChampSaisieNote->isVisible())); ++i) Attendre(10);
    note.stop();
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "professeure-notes");
    const uint32_t devoir = e->Grille.Colonnes[0].Devoir;
    for (size_t i : e->Grille.Ordre) {
        const uint32_t eleve = e->Grille.Lignes[i].Eleve;
        Dire("note\t" + std::to_string(eleve) + "\t" +
             std::to_string(tvl::NotesDEleveChercher(devoir, eleve) ? tvl::NoteDEleveCourante().Note : tvl::kNoteSansValeurEncore));
    }
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* enregistrer = tvl::FicheMenus()->Action("CmdEnregistrer");
    if (!enregistrer || !enregistrer->isEnabled()) return Dire("ECHEC l'enregistrement n'est pas offert");
    enregistrer->trigger();
    essai_coquille::TournerJusquAOisivete();
    Dire("enregistree");
}

// The teacher's roll call of her Monday course, on the Monday she teaches it (the session's today):
// the school-life tab by its button, where a teacher lands on the roll call; the course clicked on
// her week, the second pupil's row pressed on the course's slot for an absence, "Appel terminé"
// ticked, a question answered Yes; the base saved by its menu entry.
// "appel\t<course's record>\t<week>\t<called>".
void Appel() {
    constexpr int kOngletVieScolaire = 6;
    if (!CliquerOnglet(kOngletVieScolaire)) return Dire("ECHEC l'onglet de la vie scolaire n'est pas offert a la professeure");
    tvl::TFicheSaisieAbsRetParProf* f = tvl::FicheSaisieAbsRetParProf();
    if (tvl::ModeCourantAbsences() != tvl::kModeSaisieProfesseur || !f) return Dire("ECHEC la professeure n'arrive pas sur l'appel");
    Photo(tvl::EcranPrincipal(), "professeure-appel-semaine");
    Fenetres messages([](QWidget* w) {
        auto* m = dynamic_cast<tvl::TVyxMessageForm*>(w);
        if (!m) return false;
        QTimer::singleShot(0, m, [m] {
            Photo(m, "professeure-appel-message");
            QWidget* b = nullptr;
            for (const char* nom : {"BtnOui", "BtnOK"})
                if (auto* c = m->findChild<QWidget*>(nom); !b && c && c->isVisible()) b = c;
            if (b) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        });
        return true;
    });
    uint32_t cours = 0;
    tvl::ParcourirNumeros(tvl::UniteCours().Table(), [&] {
        cours = uint32_t(tvl::StockageNumeroRecordCourant(tvl::UniteCours().Table()));
        return true;
    });
    const tvl::Cours c = tvl::CoursCourant();
    tvl::TGrilleZoom& g = *f->GrilleVyxProf;
    const int32_t parJour = tvl::PlacesParJourGrille();
    const int32_t place = int32_t(c.Place) - (g.PremierJour() - 1) * parJour;
    const tvl::vcl::TRect r = g.RectangleCellule({place / parJour, place % parJour});
    QTest::mouseClick(g.PanelCellules(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    if (tvl::EtatAppel().Cours != cours) return Dire("ECHEC le cours n'est pas choisi sur la semaine de la professeure");
    tvl::TVyxStringList* l = f->ListeAbsenceEtRetard->Liste;
    if (l->RowCount() < l->FixedRows() + 2) return Dire("ECHEC l'appel n'a pas les deux eleves");
    tvl::vcl::TRect cellule;
    l->RectangleCellule(tvl::EtatAppel().Premier, l->FixedRows() + 1, cellule);
    const QPoint centre((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2);
    QTest::mousePress(l->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, centre);
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(f->CBAppel, Qt::LeftButton, {}, QPoint(8, f->CBAppel->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    Photo(tvl::EcranPrincipal(), "professeure-appel");
    const int32_t semaine = tvl::EtatAppel().Semaine;
    Dire("appel\t" + std::to_string(cours) + "\t" + std::to_string(semaine) + "\t" + std::to_string(tvl::EstSemaineAppelFaiteDuCours(cours, semaine)));
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* enregistrer = tvl::FicheMenus()->Action("CmdEnregistrer");
    if (!enregistrer || !enregistrer->isEnabled()) return Dire("ECHEC l'enregistrement n'est pas offert");
    enregistrer->trigger();
    essai_coquille::TournerJusquAOisivete();
    Dire("appel-enregistre");
}

void Professeure(int essais) {
    // the base is loaded before the window opens its tabs to her rights: on a busy machine the
    // tabs may stand closed for many seconds
    if ((QApplication::activeModalWidget() || !tvl::BaseChargee() || !tvl::RegistreCoquille().OngletAutorise(tvl::kOngletNotes)) &&
        essais < 1200) {
        QTimer::singleShot(50, [essais] { Professeure(essais + 1); });
        return;
    }
    if (!tvl::BaseChargee()) return Dire("ECHEC la base ne s'est pas ouverte"), Finir(0);
    std::string nom;
    if (tvl::ProfesseurConnecte && tvl::StockageAllerAuRecord(tvl::UniteProfesseurs().Table(), tvl::ProfesseurConnecte))
        nom = tvl::win::Cp1252ToUtf8(tvl::ProfesseurCourant().Nom.Texte() + " " + tvl::ProfesseurCourant().Prenom.Texte());
    Dire("professeure\t" + tvl::CodeUtilisateurCourant + "\t" + std::to_string(tvl::ProfesseurConnecte) + "\t" + nom);
    Photo(tvl::EcranPrincipal(), "professeure-ouverte");
    Notes();
    Appel();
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
    if (professeure && std::getenv("TAVELIN_ESSAI_CONNEXION")) {
        essai_station::RepondreALaConnexion(Dire);
        // a refused login: its message pictured and said, and the program left there, as the user
        // who does not know the password goes away
        auto* refus = new QTimer(QCoreApplication::instance());
        QObject::connect(refus, &QTimer::timeout, [refus] {
            // once in, a message is the work's
            if (tvl::BaseChargee()) return refus->stop();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = dynamic_cast<tvl::TVyxMessageForm*>(w); m && m->isVisible()) {
                    Photo(m, "connexion-refusee");
                    Dire("refus");
                    Dire("fin");
                    std::_Exit(0);
                }
        });
        refus->start(30);
        tvl::RegistreCoquille().AjouterCreationDemarrage([] { QTimer::singleShot(0, [] { Utilisateur(0); }); });
        return;
    }
    if (professeure) {
        // the teacher's day: the Monday of the year's third whole week, during her course, as the
        // roll call is made on the course's day
        static ::essai::GardeCrochet<double (*)()> jour(tvl::AujourdhuiPeriodes);
        tvl::AujourdhuiPeriodes = [] {
            return tvl::BaseChargee() ? essai_demo::JourSemaineDemo(essai_demo::SemaineDeClasseDemo(3), 0) + 9.25 / 24 : double(tvl::Maintenant());
        };
        EntrerEnProfesseure();
        tvl::RegistreCoquille().AjouterCreationDemarrage([] { QTimer::singleShot(0, [] { Professeure(0); }); });
        return;
    }
    tvl::RegistreCoquille().AjouterCreationDemarrage([] { QTimer::singleShot(0, [] { Commencer(0); }); });
}

constexpr tvl::Module kModules[] = {{"EssaiNouvelleBase", Initialiser, nullptr}};

} // namespace

int main(int argc, char** argv) {
    cheminBase = qEnvironmentVariable("TAVELIN_ESSAI_BASE");
    professeure = argc >= 2;
    if (cheminBase.isEmpty() && !professeure) {
        std::fprintf(stderr, "TAVELIN_ESSAI_BASE manque\n");
        return 2;
    }
    return tvl::LancerTavelin(argc, argv, {kModules});
}
