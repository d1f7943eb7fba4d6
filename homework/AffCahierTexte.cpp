// The weekly notebook view: one form shared by the three hosts, put into the host that shows it and
// filled from the listing each time it is shown, refreshed or moved to another week.
#include "homework/AffCahierTexte.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/DonneeProfesseur.h"
#include "platform/windows/CodePages.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

namespace {

// Display number under which the class variant is registered at start-up; the teacher and group
// variants use constants declared elsewhere.
constexpr int kAffichageCahierTexteClasse = 5;
// Height reserved for the bar above the table. The buttons and title run from y = 2 to 26, and the
// table starts two pixels below the bar, at y = 30.
constexpr int kHauteurEnteteVueCahier = 28;

// the host owns the form: a host gone takes it along
QPointer<TFicheCahierTexte> ficheCahierTexte;
// Kept apart from the pointer because a withdrawn form is hidden, not destroyed: a non-null
// pointer does not mean that the view is on screen.
bool vueCahierAffichee = false;

QString QCahierTexte(const std::string& ansi) { return win::ToQString(ansi); }

bool JourOuvreVueCahier(double date) { return AdministrationEcrans.EstJourOuvreAnnee(true, date); }

// Moves the one shared form into the given host and refills it. A null host changes nothing. The
// kind must be set before Remplir, which picks the selection, the columns and the title from it.
void AfficherVueCahier(QWidget* hote, int genre) {
    if (!hote) return;
    if (!ficheCahierTexte) ficheCahierTexte = new TFicheCahierTexte(hote);
    if (ficheCahierTexte->parentWidget() != hote) {
        // The former host's filter goes before the reparenting, while parentWidget() still names
        // that host.
        if (QWidget* ancien = ficheCahierTexte->parentWidget()) ancien->removeEventFilter(ficheCahierTexte);
        ficheCahierTexte->setParent(hote);
    }
    // This also runs when the host has not changed. Qt drops an earlier installation of the same
    // filter object first, so one resize does not reach the form twice.
    hote->installEventFilter(ficheCahierTexte);
    ficheCahierTexte->Genre = genre;
    vueCahierAffichee = true;
    // Laid out before it is filled, because Remplir computes row heights from the column widths
    // set here. The show() that follows is needed even for a form already visible, since setParent
    // hides a widget.
    ficheCahierTexte->Disposer();
    ficheCahierTexte->show();
    ficheCahierTexte->raise();
    ficheCahierTexte->Remplir();
}

// The form stays a child of its last host and is reused at the next activation. If that host is
// destroyed meanwhile, the pointer becomes null and a new form is created.
void RetirerVueCahier() {
    vueCahierAffichee = false;
    if (ficheCahierTexte) ficheCahierTexte->hide();
}

// Builds the callbacks for one kind. Only activation carries the kind; refresh and resize act on
// the shared form with the kind it was last shown for, and do nothing once it is withdrawn.
TVueCoquille VueCahierTexte(int genre) {
    TVueCoquille v;
    v.Activer = [genre](QWidget* hote, int32_t) { AfficherVueCahier(hote, genre); };
    v.Desactiver = RetirerVueCahier;
    v.Actualiser = [](int32_t) {
        if (vueCahierAffichee && ficheCahierTexte) ficheCahierTexte->Remplir();
    };
    v.Redimensionner = [] {
        if (vueCahierAffichee && ficheCahierTexte) ficheCahierTexte->Disposer();
    };
    return v;
}

} // namespace

// Zero or several selected elements both give resource 0, and the listing is still built with that
// 0. The built listing is left in place: the caller reads it, then frees it, as Remplir does.
uint32_t ConstruireListeCoursCahierDeLaVue(int genre) {
    const TSelectionRessource& s = SelectionRessources[genre];
    const uint32_t ressource = s.Nombre() == 1 ? s.Premier() : 0;
    ListeCoursCahierConstruire(genre, ressource, JourOuvreVueCahier);
    return ressource;
}

TFicheCahierTexte::TFicheCahierTexte(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheCahierTexte");
    LabelTitre = new QLabel(this);
    LabelTitre->setObjectName("LabelTitre");
    BtnSemainePrecedente = new QPushButton(QStringLiteral("<"), this);
    BtnSemainePrecedente->setObjectName("BtnSemainePrecedente");
    BtnSemainePrecedente->setToolTip(QCahierTexte(TraduireCle("EcnAffCahierTexteSemainePrecedente")));
    BtnSemaineSuivante = new QPushButton(QStringLiteral(">"), this);
    BtnSemaineSuivante->setObjectName("BtnSemaineSuivante");
    BtnSemaineSuivante->setToolTip(QCahierTexte(TraduireCle("EcnAffCahierTexteSemaineSuivante")));
    ListeCours = new QTableWidget(this);
    ListeCours->setObjectName("ListeCours");
    ListeCours->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeCours->setSelectionMode(QAbstractItemView::NoSelection);
    ListeCours->setWordWrap(true);
    ListeCours->verticalHeader()->hide();
    // The columns must exist before the labels are set, since labels beyond the column count are
    // ignored. Remplir later rewrites the header item of column 3, which is created by that
    // labelling.
    ListeCours->setColumnCount(7);
    const char* titres[] = {"TvlConstHeures", "TvlConstMatiere", "TvlConstProfesseur", "EcnAffListeCoursClasse",
                            "EcnAffCahierTexteListeTitreContenu", "TvlTravailAFaireGenreAApprendre", "TvlTravailAFaireGenreAFaire"};
    QStringList entetes;
    for (const char* t : titres) entetes << QCahierTexte(TraduireCle(t));
    ListeCours->setHorizontalHeaderLabels(entetes);
    // The last column takes the remaining width, which is why Disposer sets widths for the first
    // six only.
    ListeCours->horizontalHeader()->setStretchLastSection(true);
    connect(BtnSemainePrecedente, &QPushButton::clicked, this, [this] { ChangerSemaine(-1); });
    connect(BtnSemaineSuivante, &QPushButton::clicked, this, [this] { ChangerSemaine(1); });
}

// Follows the host's size. The event is observed and not consumed, so the host still handles its
// own resize; events from an object that is not the current parent are ignored.
bool TFicheCahierTexte::eventFilter(QObject* objet, QEvent* e) {
    if (objet == parentWidget() && e->type() == QEvent::Resize) Disposer();
    return QWidget::eventFilter(objet, e);
}

// Fills the host and places the children by hand, as there is no Qt layout. The max(0, ...) calls
// keep sizes from going negative in a tiny host: at width 50 the title gets 0, not -14.
void TFicheCahierTexte::Disposer() {
    QWidget* hote = parentWidget();
    if (!hote) return;
    setGeometry(0, 0, hote->width(), hote->height());
    const int w = width(), h = height();
    BtnSemainePrecedente->setGeometry(4, 2, 24, 24);
    BtnSemaineSuivante->setGeometry(30, 2, 24, 24);
    LabelTitre->setGeometry(60, 2, std::max(0, w - 64), 24);
    ListeCours->setGeometry(0, kHauteurEnteteVueCahier + 2, w, std::max(0, h - kHauteurEnteteVueCahier - 2));
    // from the list's own width: its viewport is not laid out before the first show
    const int l = std::max(0, w - 20);
    // Integer shares of l. For a width of 1000, l is 980 and the columns get 108, 140, 140, 108,
    // 196 and 140, 832 in all; the stretched seventh column takes the rest.
    const int colonnes[] = {l / 9, l / 7, l / 7, l / 9, l / 5, l / 7};
    for (int k = 0; k < 6; ++k) ListeCours->setColumnWidth(k, colonnes[k]);
}

// Moves the listing's own week, which is not a field of the form, then refills. With no week set
// yet, the starting week is initialised first so that the offset applies to a real week.
void TFicheCahierTexte::ChangerSemaine(int32_t decalage) {
    std::string premierJour;
    int32_t nombre = 52;
    ParametresSemainesAnnee(premierJour, nombre);
    if (TMethodesDomaine::PremiereSemaine(SemaineListeCoursCahier()) <= 0) ListeCoursCahierInitialiserSemaine();
    // The inner clamp keeps the upper bound between 1 and 52, so the outer one never gets a
    // maximum below its minimum. At week 1 an offset of -1 gives 0, brought back to 1; in a year
    // of 40 weeks, 40 + 1 stays at 40.
    const int32_t semaine = std::clamp(TMethodesDomaine::PremiereSemaine(SemaineListeCoursCahier()) + decalage, 1, std::clamp(nombre, 1, 52));
    TypeDomaineHebdomadaire s{};
    s.Ajouter(semaine);
    DefinirSemaineListeCoursCahier(s);
    Remplir();
}

// Rebuilds the listing, copies its lines, writes the table and frees the listing at the end, once
// every label has been made from the lines.
void TFicheCahierTexte::Remplir() {
    if (TMethodesDomaine::PremiereSemaine(SemaineListeCoursCahier()) <= 0) ListeCoursCahierInitialiserSemaine();
    // the view reads the listing and frees it: the printout builds its own
    Ressource = ConstruireListeCoursCahierDeLaVue(Genre);
    const std::vector<LigneListeCoursCahier> lignes = ListeCoursCahierLignes();
    // Day rows span all seven columns. Old spans and rows are cleared first, so that a former day
    // row cannot cover a lesson now at the same position, and no old cell remains under a new day
    // row.
    ListeCours->clearSpans();
    ListeCours->setRowCount(0);
    const bool professeur = Genre == kListeCahierProfesseur;
    // The column that would repeat the selected element is hidden: teachers for a teacher, class
    // for a group. For a class, column 3 stays but changes meaning and shows the group, so its
    // caption is rewritten at each fill.
    ListeCours->setColumnHidden(2, professeur);
    ListeCours->setColumnHidden(3, Genre == kListeCahierGroupe);
    ListeCours->horizontalHeaderItem(3)->setText(QCahierTexte(TraduireCle(Genre == kListeCahierClasse ? "TvlConstGroupe" : "EcnAffListeCoursClasse")));
    // Resource 0 shows the invitation to select one element. A selected element without lines
    // keeps its title, followed by the "no lesson" text.
    if (!Ressource) {
        LabelTitre->setText(QCahierTexte(TraduireCle("EcnAffCahierTexteSelectionnezUn")));
    } else {
        std::string titre = ListeCoursCahierTitre(Genre, Ressource);
        if (lignes.empty()) titre += " - " + TraduireCle("EcnAffCahierTexteAucunCours");
        LabelTitre->setText(QCahierTexte(titre));
    }
    ListeCours->setRowCount(int(lignes.size()));
    for (int r = 0; r < int(lignes.size()); ++r) {
        const LigneListeCoursCahier& l = lignes[size_t(r)];
        // The table owns the items given to setItem and deletes them with their rows; the returned
        // pointer serves for formatting just after creation.
        const auto cellule = [this, r](int c, const std::string& texte) {
            auto* item = new QTableWidgetItem(QCahierTexte(texte));
            ListeCours->setItem(r, c, item);
            return item;
        };
        // A day line is a heading: one bold cell on yellow across the seven columns, with no items
        // in the other six.
        if (l.Jour) {
            QTableWidgetItem* item = cellule(0, ListeCoursCahierLibelleJour(l));
            item->setBackground(QColor(255, 255, 0));
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            ListeCours->setSpan(r, 0, 1, 7);
            continue;
        }
        cellule(0, ListeCoursCahierLibelleHoraire(l));
        cellule(1, ListeCoursCahierLibelleMatiere(l));
        cellule(2, ListeCoursCahierLibelleProfesseurs(l));
        cellule(3, Genre == kListeCahierClasse ? ListeCoursCahierLibelleGroupe(l) : ListeCoursCahierLibelleClasseGroupe(l));
        std::string contenu = ListeCoursCahierContenu(l);
        cellule(4, contenu);
        // CR LF between the work lines: Qt breaks at LF
        std::string apprendre = ListeCoursCahierTravauxAApprendre(l), faire = ListeCoursCahierTravauxAFaire(l);
        std::erase(apprendre, '\r');
        std::erase(faire, '\r');
        cellule(5, apprendre);
        cellule(6, faire);
    }
    // Wrapped text sets the heights, so this comes after the cells are filled and the unused
    // columns hidden.
    ListeCours->resizeRowsToContents();
    ListeCoursCahierLiberer();
}

// Also null when the host was destroyed while the view was shown: the flag still stands then, but
// the guarded pointer has been cleared.
TFicheCahierTexte* FicheCahierTexte() { return vueCahierAffichee ? ficheCahierTexte : nullptr; }

void InitialiserAffCahierTexte() {
    InscrirePageDonneeProfesseur(kPageCahierTexteProfesseurs, VueCahierTexte(kListeCahierProfesseur));
    InscrireAffichageClasse(kAffichageCahierTexteClasse, VueCahierTexte(kListeCahierClasse));
    InscrireVueDonneeGroupe(kVueCahierTexteGroupe, VueCahierTexte(kListeCahierGroupe));
}

// The guarded pointer is already null if a host took the form along, so there is no second
// deletion; deleting null does nothing.
void FinaliserAffCahierTexte() {
    vueCahierAffichee = false;
    delete ficheCahierTexte.data();
}

} // namespace tvl
