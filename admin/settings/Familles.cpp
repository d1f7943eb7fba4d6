/*
 * Manages the families and their rubrics for three genres, one tab per genre, in two lists edited
 * in place. A single detail panel moves from tab to tab. The lists are refilled from the tables
 * into vectors of record numbers, and a row is turned back into a record by its place in those
 * vectors. A change is checked, written to the table, marked in the base, shown by a refill and
 * then passed to Informer, which keeps the column of the main view on the right family. The
 * anchored screen at the end places the panel in the settings window and withdraws it.
 */
#include "admin/settings/Familles.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/AccesDroits.h"
#include "admin/settings/ParametresGeneraux.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixFamille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {

using namespace droits;

TFicheParametreFamille* FicheParametreFamille = nullptr;

namespace {

constexpr int kLongueurNomFamilles = 16;
// Sub-page shown when the panel is placed in its host. SurCreer writes it and SurPoser reads it,
// so a request outside 0 to 2 falls back on the last one kept.
int sousPageRetenue = 0;

QString Q_Familles(const std::string& s) { return win::ToQString(s); }

TTableStockage* TableFamilles() { return UniteFamilles().Table(); }
TTableStockage* TableRubriques() { return UniteSousFamilles().Table(); }

// Traversal callback: the table stands on the visited record, whose number is appended to the
// vector behind the untyped pointer, which must be a vector of uint32_t. Returning false lets the
// traversal go on, so the vector keeps the order of the visit.
bool AjouterCourante(void* v) {
    static_cast<std::vector<uint32_t>*>(v)->push_back(StockageNumeroRecordCourant(TableFamilles()));
    return false;
}
bool AjouterRubriqueCourante(void* v) {
    static_cast<std::vector<uint32_t>*>(v)->push_back(StockageNumeroRecordCourant(TableRubriques()));
    return false;
}

// Says why a typed name was turned down. The naming methods return false right after it, which
// leaves the editor open with its text.
void Refus(const std::string& cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
}

// Only the Yes button counts as consent; another way out of the box leaves the record in place.
bool Confirme(const std::string& texte) { return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes; }

// La famille du genre qui porte ce nom, 0 pour aucune ; la position des tables est gardée.
uint32_t FamilleNommee(uint8_t genre, const std::string& nom) {
    // The search moves the current record of the table, so the position is saved for the length of
    // the function. The number is read while the table still stands on the match, before p is
    // destroyed.
    TPositionSauvee p(TableFamilles());
    return FamilleTrouverParNom(genre, nom) ? StockageNumeroRecordCourant(TableFamilles()) : 0;
}
uint32_t RubriqueNommee(uint32_t famille, const std::string& nom) {
    TPositionSauvee p(TableRubriques());
    return SousFamilleTrouverParNom(famille, nom) ? StockageNumeroRecordCourant(TableRubriques()) : 0;
}

// Blanks at both ends go first, then the text is cut to 16 characters, the limit the editor also
// sets. "  Sciences " gives "Sciences", and a text made of blanks gives an empty one, which the
// callers treat as no name.
std::string Rogne(const std::string& texte) { return win::ToQString(texte).trimmed().left(kLongueurNomFamilles).toStdString(); }

const char* PrefixeLibelle(uint8_t genre) {
    switch (genre) {
    case kFamilleProfesseurs: return "EcnParametreFamillesDeProfesseurs";
    case kFamilleClasses: return "EcnParametreFamillesDeClasses";
    default: return "EcnParametreFamillesDEleves";
    }
}

QListWidget* Liste(QWidget* parent, const char* nom) {
    auto* l = new QListWidget(parent);
    l->setObjectName(nom);
    l->setFixedWidth(150);
    // Editing goes through Saisir, which checks the rights and limits the length; Qt's own
    // triggers stay off so that a name cannot change around those checks.
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return l;
}

} // namespace

TFicheParametreFamille::TFicheParametreFamille(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheParametreFamille");
    SetCaption("Paramètres Familles");
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    PanelParametresFamille = vcl::Child<QWidget>(this, "PanelParametresFamille");
    racine->addWidget(PanelParametresFamille);
    auto* lp = new QVBoxLayout(PanelParametresFamille);
    Onglets = vcl::Child<TOngletsVeto>(PanelParametresFamille, "Onglets");
    lp->addWidget(Onglets);
    for (auto [nom, cle] : {std::pair{"TabProfesseur", "TvlConstProfesseurs"}, std::pair{"TabClasse", "TvlConstClasses"},
                            std::pair{"TabEleve", "TvlConstElevesMaj"}}) {
        auto* page = new QWidget(Onglets);
        page->setObjectName(nom);
        new QVBoxLayout(page);
        Onglets->addTab(page, Q_Familles(TraduireCle(cle)));
    }

    // The panel is built once, under the first page. ChangerSousPage moves it with its two lists,
    // so the connections and event filters made below stay valid for the three genres.
    PanelDetail = new QWidget(Onglets->widget(0));
    PanelDetail->setObjectName("PanelDetail");
    auto* ld = new QVBoxLayout(PanelDetail);
    LabelFamilles = vcl::Child<QLabel>(PanelDetail, "LabelFamilles");
    ld->addWidget(LabelFamilles);
    auto* colonnes = new QHBoxLayout();
    ld->addLayout(colonnes, 1);
    auto titre = [&](const std::string& cle) {
        auto* t = new QLabel(Q_Familles(cle), PanelDetail);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        t->setAlignment(Qt::AlignCenter);
        t->setWordWrap(true);
        return t;
    };
    auto* c1 = new QVBoxLayout();
    c1->addWidget(titre(TraduireCle("EcnParametreFamilles")));
    ListeFamille = Liste(PanelDetail, "ListeFamille");
    c1->addWidget(ListeFamille, 1);
    auto* c2 = new QVBoxLayout();
    c2->addWidget(titre(TraduireCle("EcnParametreFamilleRubriques")));
    ListeSousFamille = Liste(PanelDetail, "ListeSousFamille");
    c2->addWidget(ListeSousFamille, 1);
    colonnes->addLayout(c1);
    colonnes->addLayout(c2);
    colonnes->addStretch(1);
    Onglets->widget(0)->layout()->addWidget(PanelDetail);

    for (QListWidget* l : {ListeFamille, ListeSousFamille}) l->installEventFilter(this);
    connect(ListeFamille, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // While a name is being typed the choice stays as it is: changing FamilleChoisie now would
        // file a typed rubric under another family.
        if (editeur_) return;
        const int debut = Modifiable() ? 1 : 0;
        // With the right to modify, row 0 is the creation line, so row 3 gives Familles[2];
        // without it, row 3 gives Familles[3]. The creation line, or -1 for no row, gives 0, which
        // empties the rubric list.
        const int i = ligne - debut;
        const uint32_t f = i >= 0 && size_t(i) < Familles.size() ? Familles[size_t(i)] : 0;
        // Selecting the same family again must not reset the chosen rubric.
        if (f == FamilleChoisie) return;
        FamilleChoisie = f;
        RubriqueChoisie = 0;
        RemplirRubriques();
    });
    connect(ListeSousFamille, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // The shift comes from the property stored when the list was filled, so it matches the
        // rows really present.
        const int i = ligne - (ListeSousFamille->property("creation").toBool() ? 1 : 0);
        RubriqueChoisie = i >= 0 && size_t(i) < Rubriques.size() ? Rubriques[size_t(i)] : 0;
    });
    connect(ListeFamille, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { Saisir(ListeFamille, ListeFamille->row(it)); });
    connect(ListeSousFamille, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { Saisir(ListeSousFamille, ListeSousFamille->row(it)); });
    // comme ailleurs dans les paramètres, le clic sur un autre onglet ne fait que valider la saisie
    Onglets->Barre()->SurChangement = [this](int) { return !TerminerSaisie(); };
    // Connected after the tabs are added, because adding the first one already changes the current
    // page. The direct call that follows does the first fill.
    connect(Onglets, &QTabWidget::currentChanged, this, [this](int i) { ChangerSousPage(i); });
    ChangerSousPage(0);
}

bool TFicheParametreFamille::Modifiable() const { return EstAdministrateurEnModification(); }

void TFicheParametreFamille::MontrerSousPage(int sousPage) {
    if (sousPage < 0 || sousPage > 2) return;
    // Changing the index emits currentChanged, which runs ChangerSousPage. For the page already
    // current Qt emits nothing, so the refill is called directly.
    if (Onglets->currentIndex() != sousPage) Onglets->setCurrentIndex(sousPage);
    else ChangerSousPage(sousPage);
}

void TFicheParametreFamille::ChangerSousPage(int index) {
    // The editor lies over a row of the genre being left, so it closes, and its text is dropped,
    // before the lists change.
    FermerEditeur();
    FamilleChoisie = RubriqueChoisie = 0;
    // Giving a Qt widget a new parent hides it, hence the show() once it has joined the layout of
    // the new page.
    PanelDetail->setParent(Onglets->widget(index));
    Onglets->widget(index)->layout()->addWidget(PanelDetail);
    PanelDetail->show();
    // Tab 0 is genre 1 and tab 2 genre 3. RemplirFamilles reads Genre, so it is set first.
    Genre = uint8_t(index + 1);
    RemplirFamilles();
}

void TFicheParametreFamille::RemplirFamilles() {
    // Clearing the list and selecting a row would fire currentRowChanged and change FamilleChoisie
    // midway; the blocker keeps the list silent until the method ends.
    const QSignalBlocker b(ListeFamille);
    Familles.clear();
    FamillesParcourir(Genre, AjouterCourante, &Familles);
    // A family that was deleted, or that belongs to another genre, cannot stay chosen.
    if (std::find(Familles.begin(), Familles.end(), FamilleChoisie) == Familles.end()) FamilleChoisie = 0;
    ListeFamille->clear();
    if (Modifiable()) {
        auto* nouveau = new QListWidgetItem(Q_Familles(TraduireCle("TvlConstNouveau")), ListeFamille);
        QFont f = nouveau->font();
        f.setBold(true);
        f.setPointSize(GrandesPolices ? 8 : 7);
        nouveau->setFont(f);
        nouveau->setForeground(QColor(0, 0, 128));
    }
    for (uint32_t f : Familles) ListeFamille->addItem(Q_Familles(FamilleLireNom(f)));
    const auto i = std::find(Familles.begin(), Familles.end(), FamilleChoisie);
    // With Familles holding 12, 7, 30 and 7 chosen, the index is 1 and the creation line makes it
    // row 2. Without a choice, -1 clears the selection.
    ListeFamille->setCurrentRow(FamilleChoisie ? int(i - Familles.begin()) + (Modifiable() ? 1 : 0) : -1);
    LabelFamilles->setText(Q_Familles(TraduireCle(PrefixeLibelle(Genre)) + " : " + std::to_string(CompterFamilles(Genre))));
    // The signal being blocked, the rubrics are refilled explicitly, with or without a chosen
    // family.
    RemplirRubriques();
}

void TFicheParametreFamille::RemplirRubriques() {
    const QSignalBlocker b(ListeSousFamille);
    Rubriques.clear();
    if (FamilleChoisie) FamilleParcourirSousFamilles(FamilleChoisie, AjouterRubriqueCourante, &Rubriques);
    if (std::find(Rubriques.begin(), Rubriques.end(), RubriqueChoisie) == Rubriques.end()) RubriqueChoisie = 0;
    ListeSousFamille->clear();
    // A new rubric needs a parent family as well as the right to modify. The result is kept on the
    // list for the row handler, which must shift by the same amount.
    const bool creation = Modifiable() && FamilleChoisie != 0;
    ListeSousFamille->setProperty("creation", creation);
    ListeSousFamille->setEnabled(FamilleChoisie != 0);
    ListeSousFamille->setCursor(creation ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    if (creation) {
        auto* nouveau = new QListWidgetItem(Q_Familles(TraduireCle("TvlConstNouveau")), ListeSousFamille);
        QFont f = nouveau->font();
        f.setBold(true);
        f.setPointSize(GrandesPolices ? 8 : 7);
        nouveau->setFont(f);
        nouveau->setForeground(QColor(0, 0, 128));
    }
    for (uint32_t r : Rubriques) ListeSousFamille->addItem(Q_Familles(SousFamilleLireNom(r)));
    const auto i = std::find(Rubriques.begin(), Rubriques.end(), RubriqueChoisie);
    ListeSousFamille->setCurrentRow(RubriqueChoisie ? int(i - Rubriques.begin()) + (creation ? 1 : 0) : -1);
}

void TFicheParametreFamille::Saisir(QListWidget* liste, int ligne) {
    const bool rubriques = liste == ListeSousFamille;
    if (!Modifiable() || (rubriques && !FamilleChoisie) || ligne < 0 || ligne >= liste->count()) return;
    FermerEditeur();
    // The row is selected before editeur_ is set, because the family handler ignores changes while
    // an editor is open and FamilleChoisie would keep its former value.
    liste->setCurrentRow(ligne);
    // A child of the viewport, so the rectangle from visualItemRect applies without conversion.
    editeur_ = new QLineEdit(liste->viewport());
    editeur_->setObjectName("SaisieEnPlace");
    editeur_->setMaxLength(kLongueurNomFamilles);
    // The editor itself carries its row and its list; TerminerSaisie and eventFilter read them
    // back to pick the naming method.
    editeur_->setProperty("ligne", ligne);
    editeur_->setProperty("rubriques", rubriques);
    if (ligne > 0) editeur_->setText(liste->item(ligne)->text());
    editeur_->setGeometry(liste->visualItemRect(liste->item(ligne)));
    editeur_->installEventFilter(this);
    editeur_->show();
    editeur_->setFocus();
    editeur_->selectAll();
}

void TFicheParametreFamille::FermerEditeur() {
    if (!editeur_) return;
    QLineEdit* e = editeur_;
    // The pointer is cleared first, so handlers run by hiding the widget find no open editor.
    // Deletion is deferred because the call may come from the editor's own key event.
    editeur_ = nullptr;
    e->removeEventFilter(this);
    e->hide();
    e->deleteLater();
}

// True means that an editor was open, not that the name was accepted. The tab bar blocks the
// change in both cases, so a second click is needed to move on.
bool TFicheParametreFamille::TerminerSaisie() {
    if (!editeur_) return false;
    const int ligne = editeur_->property("ligne").toInt();
    const bool rubriques = editeur_->property("rubriques").toBool();
    const std::string texte = editeur_->text().toStdString();
    // une ligne de création laissée vide n'a rien à garder
    if (ligne == 0 && Rogne(texte).empty()) FermerEditeur();
    else if (rubriques ? NommerRubrique(ligne, texte) : NommerFamille(ligne, texte)) FermerEditeur();
    return true;
}

uint32_t TFicheParametreFamille::FamilleDeLaColonne() const {
    // The column keeps a rank counted from 1 for each genre, 0 for none: rank 3 gives Familles[2].
    // A rank has meaning only against the present order of Familles, so callers read it before a
    // refill.
    const int32_t rang = FamillesAffichees[Genre];
    return rang >= 1 && size_t(rang) <= Familles.size() ? Familles[size_t(rang - 1)] : 0;
}

void TFicheParametreFamille::Informer(uint32_t choisieAvant, uint32_t creee) {
    // Familles est à jour : le rang est la place dans l'ordre des noms
    const uint32_t suivie = creee ? creee : choisieAvant;
    const auto i = std::find(Familles.begin(), Familles.end(), suivie);
    // If a deletion moves the followed record from third to second place, the rank goes from 3 to
    // 2. A record missing from the list gives 0.
    FamillesAffichees[Genre] = suivie && i != Familles.end() ? int32_t(i - Familles.begin()) + 1 : 0;
    if (VueRessourceCourante == 2 || VueRessourceCourante == 3 || VueRessourceCourante == 5) ActualiserVueCourante(true, 0);
}

bool TFicheParametreFamille::NommerFamille(int ligne, const std::string& texte) {
    const std::string nom = Rogne(texte);
    if (nom.empty()) {
        Refus("EcnParametreFamilleNomVide");
        return false;
    }
    // Read before the table changes: once Familles is refilled, the old rank could point at
    // another family.
    const uint32_t avant = FamilleDeLaColonne();
    const uint32_t homonyme = FamilleNommee(Genre, nom);
    if (ligne == 0) {
        if (homonyme) {
            Refus("TvlConstNomDejaDansListe");
            return false;
        }
        if (!FamilleCreer(Genre, nom)) return false;
        // Relies on FamilleCreer leaving the table on the new record, so the number is read before
        // another call moves it.
        FamilleChoisie = StockageNumeroRecordCourant(TableFamilles());
        FichierBaseDonnees.MarquerBaseModifiee();
        RemplirFamilles();
        Informer(avant, FamilleChoisie);
        return true;
    }
    const uint32_t f = Familles[size_t(ligne - 1)];
    // Finding the edited record itself is no clash; that happens when a name is confirmed
    // unchanged.
    if (homonyme && homonyme != f) {
        Refus("TvlConstNomDejaDansListe");
        return false;
    }
    if (FamilleLireNom(f) != nom) {
        // FamilleRenommer takes no record number and works on the current record, hence the
        // positioning just before.
        if (!StockageAllerAuRecord(TableFamilles(), f) || !FamilleRenommer(nom)) {
            Refus("TvlConstNomDejaDansListe");
            return false;
        }
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    FamilleChoisie = f;
    RemplirFamilles();
    Informer(avant, 0);
    return true;
}

bool TFicheParametreFamille::NommerRubrique(int ligne, const std::string& texte) {
    const std::string nom = Rogne(texte);
    if (nom.empty()) {
        Refus("EcnParametreFamilleNomVide");
        return false;
    }
    const uint32_t avant = FamilleDeLaColonne();
    // The search stays inside the chosen family, so two families may each hold a rubric of the
    // same name.
    const uint32_t homonyme = RubriqueNommee(FamilleChoisie, nom);
    if (ligne == 0) {
        if (homonyme) {
            Refus("TvlConstNomDejaDansListe");
            return false;
        }
        if (!SousFamilleCreer(FamilleChoisie, nom)) return false;
        FichierBaseDonnees.MarquerBaseModifiee();
    } else {
        const uint32_t r = Rubriques[size_t(ligne - 1)];
        if (homonyme && homonyme != r) {
            Refus("TvlConstNomDejaDansListe");
            return false;
        }
        if (SousFamilleLireNom(r) != nom) {
            if (!StockageAllerAuRecord(TableRubriques(), r) || !SousFamilleRenommer(nom)) {
                Refus("TvlConstNomDejaDansListe");
                return false;
            }
            FichierBaseDonnees.MarquerBaseModifiee();
        }
        RubriqueChoisie = r;
    }
    RemplirRubriques();
    Informer(avant, 0);
    return true;
}

void TFicheParametreFamille::SupprimerFamille() {
    const uint32_t f = FamilleChoisie;
    if (!Modifiable() || !f) return;
    // A family still in use is refused before the question is asked. Having rubrics does not
    // prevent deletion; it only changes the wording of the question.
    if (FamilleContientElements(f)) {
        AfficherMessage(true, TraduireCle("EcnParametreFamilleUtilisee"), "", gmSimple, mbOK);
        return;
    }
    const bool rubriques = FamilleCompterSousFamilles(f) > 0;
    if (!Confirme(TraduireCle(rubriques ? "EcnParametreFamilleConfirmerSuppressionFamilleAvecRubrique"
                                        : "EcnParametreFamilleConfirmerSuppressionFamille")))
        return;
    const uint32_t avant = FamilleDeLaColonne();
    if (!StockageAllerAuRecord(TableFamilles(), f)) return;
    FamilleSupprimer();
    FichierBaseDonnees.MarquerBaseModifiee();
    FamilleChoisie = RubriqueChoisie = 0;
    RemplirFamilles();
    // When the column showed the deleted family, 0 is passed so that its number is not looked up
    // again. Otherwise the family keeps being followed, even if its rank moved.
    Informer(avant == f ? 0 : avant, 0);
}

void TFicheParametreFamille::SupprimerRubrique() {
    const uint32_t r = RubriqueChoisie;
    if (!Modifiable() || !FamilleChoisie || !r) return;
    if (SousFamilleContientElements(r)) {
        AfficherMessage(true, TraduireCle("EcnParametreRubriqueUtilisee"), "", gmSimple, mbOK);
        return;
    }
    if (!Confirme(TraduireCle("EcnParametreFamilleConfirmerSuppressionRubrique"))) return;
    const uint32_t avant = FamilleDeLaColonne();
    if (!StockageAllerAuRecord(TableRubriques(), r) || !SousFamilleSupprimer()) return;
    FichierBaseDonnees.MarquerBaseModifiee();
    RubriqueChoisie = 0;
    RemplirRubriques();
    Informer(avant, 0);
}

bool TFicheParametreFamille::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) return vcl::TForm::eventFilter(objet, evenement);
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (editeur_ && objet == editeur_) {
        if (touche == Qt::Key_Escape) {
            FermerEditeur();
            return true;
        }
        // False hands the key on to the line editor as ordinary typing.
        if (touche != Qt::Key_Return && touche != Qt::Key_Enter) return false;
        const int ligne = editeur_->property("ligne").toInt();
        const bool rubriques = editeur_->property("rubriques").toBool();
        const std::string texte = editeur_->text().toStdString();
        // un refus laisse la cellule en saisie
        if (!(rubriques ? NommerRubrique(ligne, texte) : NommerFamille(ligne, texte))) return true;
        FermerEditeur();
        // la ligne de création des rubriques reste ouverte pour la suivante
        if (rubriques && ligne == 0) Saisir(ListeSousFamille, 0);
        return true;
    }
    auto* liste = qobject_cast<QListWidget*>(objet);
    // With an editor open, keys that reach a list take the default path, so Delete cannot remove
    // the record being renamed.
    if (!liste || editeur_) return vcl::TForm::eventFilter(objet, evenement);
    if (touche == Qt::Key_F2 || touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        Saisir(liste, liste->currentRow());
        return true;
    }
    if (touche == Qt::Key_Delete) {
        if (liste == ListeFamille) SupprimerFamille();
        else SupprimerRubrique();
        return true;
    }
    return vcl::TForm::eventFilter(objet, evenement);
}

namespace {

// Le panneau couvre l'hôte ; ce qui a été tapé est pris avant que l'onglet parte, un nom refusé est
// perdu avec lui, et le panneau reprend sa place dans la mise en page de la fiche.
TEcranAncre<TFicheParametreFamille> ecranFamilles = [] {
    using F = TFicheParametreFamille;
    TEcranAncre<F> e(&FicheParametreFamille);
    e.PanneauxQt = {&F::PanelParametresFamille};
    e.SurCreer = [](F&, QWidget*, int32_t sousPage) {
        if (sousPage >= 0 && sousPage <= 2) sousPageRetenue = sousPage;
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        QWidget* panneau = f.PanelParametresFamille;
        panneau->move(0, 0);
        panneau->resize(hote->size());
        panneau->show();
        f.MontrerSousPage(sousPageRetenue);
    };
    e.SurRetirer = [](F& f) {
        f.TerminerSaisie();
        f.FermerEditeur();
    };
    e.SurRendre = [](F& f) { f.layout()->addWidget(f.PanelParametresFamille); };
    return e;
}();

} // namespace

int32_t OuvrirOngletFamilles(QWidget* hote, int32_t sousPage) {
    // Withdrawing first lets SurRetirer submit pending text and SurRendre give the panel back to
    // its form before it is placed again.
    ecranFamilles.Retirer();
    ecranFamilles.Afficher(hote, sousPage);
    return 0;
}

void FermerOngletFamilles() { ecranFamilles.Retirer(); }

void InitialiserOngletFamilles() {
    sousPageRetenue = 0;
    EnregistrerOngletParametres(opFamilles, {OuvrirOngletFamilles, FermerOngletFamilles});
}

void FinaliserOngletFamilles() {
    // The panel leaves the host before the empty entry replaces the open and close functions.
    FermerOngletFamilles();
    EnregistrerOngletParametres(opFamilles, {});
}

} // namespace tvl
