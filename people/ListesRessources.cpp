/*
 * Builds and runs the two resource lists of classes and groups, each a form with a title bar, a
 * creation field and a multi-selection list. On loading a database, the registration routine
 * creates the forms, and the shell views then parent, show, refresh and hide them. Each fill reads
 * the table through its name index, keeps the record numbers in Lignes in step with the displayed
 * rows, and restores the selection by number. User selection changes go to SelectionRessources
 * first, then to the dependent screens; selections made by code are silent for
 * SurChangementSelection, so the routine making them calls it when the change must be announced.
 */
#include "people/ListesRessources.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <string>
#include <QPointer>

#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/ListeElevesTemporaire.h"
#include "people/TextesEcrans.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/CahierTextesPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "tables/PersonnesPourDonnees.h"

namespace tvl {

// Copy of the class selection, rebuilt by ClassesAfficheesActualiser and released when the forms
// are destroyed.
LongSet ClassesAffichees{};

namespace {

// These view numbers serve three uses that must agree: registration with the shell, comparison
// with VueRessourceCourante, and the index into SelectionRessources.
constexpr int kVueClassesListesRessources = 3, kVueGroupesListesRessources = 4;
constexpr int kLongueurNomClasse = 30, kLongueurNomGroupe = 16;
constexpr uint32_t kIndexNomListesRessources = 2;
// Marge du bandeau de titre au-dessus de la ligne de création.
constexpr int kHauteurTitre = 24;

// Une fiche vit le temps d'une base chargée ; l'hôte qui la montre ne la possède pas.
QPointer<TFicheListeRessources> fiches[2];

// Returns a reference to the slot, not a copy, so that registration can store a new form through
// it. The slot reads null before a database is loaded and after it is closed, hence the null tests
// in the callers.
QPointer<TFicheListeRessources>& Fiche(GenreListe g) { return fiches[g == GenreListe::Classes ? 0 : 1]; }

bool EnConsultation() { return ModeAcces == kAccesConsultation; }

// Extra filter applied by LignesClasses and LignesGroupes. The drop-down list and the sort tables
// further down do not go through it, so they can hold records that the lists leave out.
bool Retenue(GenreListe genre, uint32_t numero) { return CahierTextesEcrans.RetenirDansListes(genre, numero); }

// Les classes de la liste : nommées et non archivées, dans l'ordre des noms.
std::vector<std::pair<uint32_t, std::string>> LignesClasses() {
    std::vector<std::pair<uint32_t, std::string>> lignes;
    TUniteTable& u = UniteClasses();
    if (!u.Table()) return lignes;
    // The callback's return value drives the walk: false goes on to the next record, true stops
    // it, as ClassesSelectionnerDansCombo does once it has its class.
    u.Parcourir(kIndexNomListesRessources, [&] {
        const Classe& c = ClasseCourante();
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        if (c.Nom.Longueur > 0 && !c.Historique && Retenue(GenreListe::Classes, n)) lignes.emplace_back(n, c.Nom.Texte());
        return false;
    });
    return lignes;
}

// La colonne 2 des vues 6 et 10 des récapitulatifs, lue sur chaque classe (le curseur des classes
// est rendu) : le texte de chaque ligne, et les lignes triées sur 99999 moins la valeur, les égales
// dans l'ordre des noms.
int VueRecapitulatif() {
    // Yields 6 or 10 when one of these views is current and 0 otherwise; 0 means that column 2
    // stays empty and the name order is kept.
    const int vue = VieScolaireEcrans.VueCourante();
    return vue == 6 || vue == 10 ? vue : 0;
}

// Takes hundredths of a percent and writes a decimal comma with two padded digits: 1205 gives 1205
// / 100 = 12 and 1205 % 100 = 5, hence "12,05%".
std::string TexteTaux(uint32_t centiemes) {
    char t[24];
    std::snprintf(t, sizeof t, "%u,%02u%%", centiemes / 100, centiemes % 100);
    return t;
}

// Reorders lignes in place and returns the column 2 texts in that new order, so entry i of both
// vectors describes the same class. Outside views 6 and 10 the order is untouched and the result
// holds one empty text per line, which lets the caller index it without a test.
std::vector<std::string> AppliquerColonne2(std::vector<std::pair<uint32_t, std::string>>& lignes) {
    const int vue = VueRecapitulatif();
    const auto& lire = vue == 6 ? VieScolaireEcrans.TauxMoyenClasseStatMotif : VieScolaireEcrans.NombreRetardsClasseStatMotif;
    if (vue == 0 || !UniteClasses().Table()) return std::vector<std::string>(lignes.size());
    struct Ligne {
        std::pair<uint32_t, std::string> L;
        int64_t Cle;
        std::string Texte;
    };
    std::vector<Ligne> triees;
    {
        // The readers take no argument and work on the current class, so the loop has to move the
        // table's cursor. The inner block ends the saved position's life, and so restores the
        // cursor, before the sort starts.
        TPositionSauvee position(UniteClasses().Table());
        for (auto& l : lignes) {
            const uint32_t v = StockageAllerAuRecord(UniteClasses().Table(), l.first) ? lire() : 0;
            // Subtracting from 99999 turns the ascending sort into largest value first: values
            // 1250 and 300 give keys 98749 and 99699, so 1250 comes first. A record that can't be
            // reached counts as 0 and sorts after the positive values. The key is signed 64-bit,
            // so a value above 99999 goes negative instead of wrapping.
            triees.push_back({l, 99999 - int64_t(v), vue == 6 ? TexteTaux(v) : std::to_string(v)});
        }
    }
    // The sort must be stable: lines arrive in name order, and two classes with the same value
    // keep that order.
    std::stable_sort(triees.begin(), triees.end(), [](const Ligne& a, const Ligne& b) { return a.Cle < b.Cle; });
    std::vector<std::string> textes;
    for (size_t i = 0; i < triees.size(); ++i) {
        lignes[i] = triees[i].L;
        textes.push_back(triees[i].Texte);
    }
    return textes;
}

// Peint la colonne 2 à droite de la ligne, par-dessus le nom.
class DelegueColonne2 : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class draws the row and its name first, then the text stored under kRoleColonne2 is
    // added, right-aligned with a 4-pixel margin. Remplir sets that role just for non-empty texts,
    // so other rows return early. The pen follows the selection state to stay readable on the
    // highlight, and save/restore keeps the change from reaching the next row.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(p, option, index);
        const QString texte = index.data(kRoleColonne2).toString();
        if (texte.isEmpty()) return;
        p->save();
        p->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                         : option.palette.color(QPalette::Text));
        p->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, texte);
        p->restore();
    }
};

// Same walk as for classes, but groups have no archived state to test here, just a non-empty name
// and the common filter.
std::vector<std::pair<uint32_t, std::string>> LignesGroupes() {
    std::vector<std::pair<uint32_t, std::string>> lignes;
    TUniteTable& u = UniteGroupes();
    if (!u.Table()) return lignes;
    u.Parcourir(kIndexNomListesRessources, [&] {
        const Groupe& g = GroupeCourant();
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        if (g.Nom.Longueur > 0 && Retenue(GenreListe::Groupes, n)) lignes.emplace_back(n, g.Nom.Texte());
        return false;
    });
    return lignes;
}

// The comparison ignores case, so "3a" counts as taken when "3A" is listed. It runs over a fresh
// reading of the table, not over the rows on screen.
bool ClasseListeeDeNom(const std::string& nom) {
    for (const auto& [numero, texte] : LignesClasses())
        if (QString::compare(win::ToQString(texte), win::ToQString(nom), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Informer(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK); }

// La vue de ressources d'une liste : la fiche posée dans l'hôte que donne la fenêtre.
TVueCoquille VueListe(GenreListe genre) {
    // The lambdas capture the kind, not the form, and look the form up at each call. The views are
    // registered once while the forms are recreated with each database, so a captured pointer
    // would dangle after the first reload.
    TVueCoquille v;
    v.Activer = [genre](QWidget* hote, int32_t) {
        TFicheListeRessources* f = Fiche(genre);
        if (!f || !hote) return;
        // Changing the parent hides a Qt widget, so show() has to come after it. The access mode
        // is applied in between, so the creation field doesn't flash in consultation mode.
        f->setParent(hote);
        if (hote->layout()) hote->layout()->addWidget(f);
        f->AppliquerModeAcces();
        f->show();
        genre == GenreListe::Classes ? DisposerListeClasses() : DisposerListeGroupes();
    };
    v.Desactiver = [genre] {
        if (TFicheListeRessources* f = Fiche(genre)) {
            f->hide();
            // Detaching the form keeps it alive if the host is destroyed, since a Qt parent
            // deletes its children. The form stays ready for the next activation, with its rows
            // and selection.
            f->setParent(nullptr);
        }
    };
    v.Actualiser = [genre](int32_t) {
        if (TFicheListeRessources* f = Fiche(genre)) f->Remplir();
    };
    v.Redimensionner = [genre] { genre == GenreListe::Classes ? DisposerListeClasses() : DisposerListeGroupes(); };
    v.MemoriserSelection = [genre](LongSet& s) {
        LongSetVider(s);
        if (TFicheListeRessources* f = Fiche(genre))
            for (uint32_t n : f->Selection()) LongSetAjouter(n, s);
    };
    v.RestaurerSelection = [genre](const LongSet& s) {
        if (TFicheListeRessources* f = Fiche(genre)) {
            std::vector<uint32_t> numeros;
            // LongSet is read from 1 to Nombre inclusive, unlike the zero-based vector being
            // filled.
            for (uint32_t i = 1; i <= s.Nombre; ++i) numeros.push_back(s[i]);
            f->Selectionner(numeros);
        }
    };
    return v;
}

void Disposer(GenreListe genre) {
    TFicheListeRessources* f = Fiche(genre);
    const int vue = genre == GenreListe::Classes ? kVueClassesListesRessources : kVueGroupesListesRessources;
    // Acts just when this list is the current resource view and sits in a host; a detached or
    // background form keeps its geometry.
    if (!f || VueRessourceCourante != vue || !f->parentWidget()) return;
    QWidget* hote = f->parentWidget();
    // sans disposition propre, l'hôte laisse la fiche suivre la règle de la zone des listes
    if (hote->layout()) return;
    // With no reserve, a 300 by 500 host gives a form 290 wide and 500 high, placed at x = 5,
    // which leaves 5 pixels on each side.
    const DispositionListe d = CalculerDispositionListe(hote->width(), 0, hote->height());
    f->setGeometry(5, 0, d.LargeurZone, d.HauteurListe);
}

} // namespace

// ---------------------------------------------------------------- la fiche

TFicheListeRessources::TFicheListeRessources(GenreListe genre, QWidget* parent) : QWidget(parent), Genre(genre) {
    const bool classes = genre == GenreListe::Classes;
    setObjectName(classes ? "FicheListeClasses" : "FicheListeGroupes");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    PanelTitre = new QWidget(this);
    PanelTitre->setObjectName(classes ? "PanelTitreClasses" : "PanelTitreGroupes");
    PanelTitre->setFixedHeight(kHauteurTitre);
    PanelTitre->setAutoFillBackground(true);
    QPalette p = PanelTitre->palette();
    p.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
    p.setColor(QPalette::WindowText, Qt::white);
    PanelTitre->setPalette(p);
    auto* lt = new QHBoxLayout(PanelTitre);
    lt->setContentsMargins(6, 0, 2, 0);
    Titre = new QLabel(Texte(classes ? "PplTitreClasses" : "PplTitreGroupes"), PanelTitre);
    lt->addWidget(Titre, 1);
    BoutonColonnes = vcl::Child<QPushButton>(PanelTitre, "BoutonColonnes").Text(Texte("PplPersonnaliserColonnes"));
    // ces listes ne montrent que le nom (et, pour les classes, un repère à droite) : aucune colonne du
    // catalogue n'y paraît, le bouton n'a rien à personnaliser
    BoutonColonnes->setVisible(false);
    lt->addWidget(BoutonColonnes);
    QObject::connect(BoutonColonnes, &QPushButton::clicked, this, [this] {
        // la saisie en cours est terminée avant que le choix des colonnes ne s'ouvre
        TerminerSaisieEnCours(false);
        DialoguesEcrans.ChoisirColonnes();
    });
    l->addWidget(PanelTitre);

    SaisieCreation = vcl::Child<QLineEdit>(this, "SaisieCreation");
    SaisieCreation->setPlaceholderText(Texte(classes ? "PplCreerClasse" : "PplCreerGroupe"));
    SaisieCreation->setMaxLength(classes ? kLongueurNomClasse : kLongueurNomGroupe);
    QObject::connect(SaisieCreation, &QLineEdit::returnPressed, this, [this] { CreerDepuisSaisie(); });
    l->addWidget(SaisieCreation);

    Liste = new QListWidget(this);
    Liste->setObjectName(classes ? "ListeClasses" : "ListeGroupes");
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->installEventFilter(this);
    if (classes) Liste->setItemDelegate(new DelegueColonne2(Liste));
    // la sélection de cette vue dans la fenêtre principale suit la liste, pour les écrans qui la lisent :
    // tenue avant que le suivi de la liste ne les prévienne
    const int vue = classes ? kVueClassesListesRessources : kVueGroupesListesRessources;
    SelectionRessources[vue].Liste = Liste;
    SelectionRessources[vue].Actualiser = [this] { Remplir(); };
    // This handler has no remplissage_ test around Definir, so the held selection follows changes
    // made by code too. Only the refresh of the group data screen is held back during a fill.
    QObject::connect(Liste, &QListWidget::itemSelectionChanged, this, [this, vue] {
        SelectionRessources[vue].Definir(Selection());
        // l'écran des données des groupes suit la sélection tenue, le choix des élèves reconstruit
        if (vue == kVueGroupesListesRessources && !remplissage_ && FicheDonneeGroupe()) ActualiserDonneeGroupe(1);
    });
    // Tells the dependent screens about user changes only. Without the remplissage_ test,
    // restoring a selection of ten rows would refresh them at each row. Qt calls handlers in
    // connection order, so SelectionRessources is already up to date when this one runs.
    QObject::connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
        if (remplissage_) return;
        if (Genre == GenreListe::Classes) {
            NotesEcrans.ViderSelectionPersoBulletin();
            // l'écran des données des classes suit la sélection
            if (PageDonneesClassesAffichee()) RafraichirDonneeClasse(0);
        }
        if (SurChangementSelection) SurChangementSelection();
    });
    // By the time destroyed is emitted the list is no more than a QObject, so the lambda compares
    // addresses and calls nothing on it. The entry is cleared only if it still names this list,
    // which protects an entry that another list has taken over.
    QObject::connect(Liste, &QObject::destroyed, [liste = static_cast<QObject*>(Liste), vue] {
        if (SelectionRessources[vue].Liste == liste) {
            SelectionRessources[vue].Liste = nullptr;
            SelectionRessources[vue].Actualiser = nullptr;
        }
    });
    l->addWidget(Liste, 1);
}

// Rebuilds the rows and keeps the selection by record number, since a row's position can change
// with names or column 2 values. Numbers that have left the list are dropped silently.
// SurChangementSelection isn't called here, so a caller whose action changes the selection must do
// it.
void TFicheListeRessources::Remplir() {
    const std::vector<uint32_t> garde = Selection();
    remplissage_ = true;
    Liste->clear();
    Lignes.clear();
    auto lignes = Genre == GenreListe::Classes ? LignesClasses() : LignesGroupes();
    // Must run before the loop: it may reorder lignes, and both Lignes and the items are filled
    // from that final order.
    const std::vector<std::string> colonne2 =
        Genre == GenreListe::Classes ? AppliquerColonne2(lignes) : std::vector<std::string>(lignes.size());
    for (size_t i = 0; i < lignes.size(); ++i) {
        Lignes.push_back(lignes[i].first);
        auto* item = new QListWidgetItem(win::ToQString(lignes[i].second), Liste);
        if (!colonne2[i].empty()) item->setData(kRoleColonne2, win::ToQString(colonne2[i]));
    }
    remplissage_ = false;
    Selectionner(garde);
}

// Returns record numbers in display order, not in the order of the clicks. The double bound covers
// the moments when the widget and Lignes differ in length, as in the middle of a fill.
std::vector<uint32_t> TFicheListeRessources::Selection() const {
    std::vector<uint32_t> s;
    for (int i = 0; i < Liste->count() && i < int(Lignes.size()); ++i)
        if (Liste->item(i)->isSelected()) s.push_back(Lignes[size_t(i)]);
    return s;
}

// Replaces the whole selection; numbers absent from the list are ignored, and an empty vector
// clears it. The flag's earlier value is put back rather than false, so a call made during a fill
// doesn't end the silence too soon.
void TFicheListeRessources::Selectionner(const std::vector<uint32_t>& numeros) {
    const bool avant = remplissage_;
    remplissage_ = true;
    Liste->clearSelection();
    int premiere = -1;
    for (int i = 0; i < Liste->count() && i < int(Lignes.size()); ++i)
        if (std::find(numeros.begin(), numeros.end(), Lignes[size_t(i)]) != numeros.end()) {
            Liste->item(i)->setSelected(true);
            if (premiere < 0) premiere = i;
        }
    // NoUpdate moves the keyboard focus row without touching the selection; the default command
    // would reduce it to that single row.
    if (premiere >= 0) Liste->setCurrentRow(premiere, QItemSelectionModel::NoUpdate);
    remplissage_ = avant;
}

// Returns true only if the record was created. On refusal the typed text stays, fully selected,
// ready to be corrected. Surrounding spaces are removed first, so a field holding only spaces
// counts as an empty name.
bool TFicheListeRessources::CreerDepuisSaisie() {
    if (EnConsultation()) return false;
    const std::string nom = win::FromQString(SaisieCreation->text().trimmed());
    bool cree = false;
    if (Genre == GenreListe::Classes) {
        if (nom.empty()) Informer("PplClasseNomVide");
        else if (ClasseListeeDeNom(nom)) Informer("PplClasseNomExistant");
        else cree = CreerClasse(nom);
    } else {
        // la table refuse elle-même, avec son message, un nom vide ou déjà pris
        cree = GroupesCreer(nom);
    }
    if (!cree) {
        SaisieCreation->selectAll();
        return false;
    }
    SaisieCreation->clear();
    Remplir();
    // la ressource créée devient la sélection
    const auto lignes = Genre == GenreListe::Classes ? LignesClasses() : LignesGroupes();
    // Looks for the exact name, and if two lines carried it the last would win. Selectionner is
    // silent, hence the explicit notification that follows.
    for (const auto& [numero, texte] : lignes)
        if (texte == nom) Selectionner({numero});
    if (SurChangementSelection) SurChangementSelection();
    return true;
}

// Repeats the consultation test because hiding the creation field doesn't disable the Delete key
// on the list. An empty selection does nothing and asks nothing. The result tells whether
// something was really deleted, while the list is refilled even if the deletion was declined
// further down.
bool TFicheListeRessources::SupprimerSelection() {
    if (EnConsultation()) return false;
    const std::vector<uint32_t> s = Selection();
    if (s.empty()) return false;
    bool supprime = false;
    if (Genre == GenreListe::Classes) {
        // Classes can't be deleted while the trombinoscope is docked: the user is informed and
        // nothing changes.
        if (TrombinoscopeAncre()) {
            Informer("PplSuppressionTrombinoscope");
            return false;
        }
        LongSet ensemble{};
        LongSetInitialiser(ensemble);
        for (uint32_t n : s) LongSetAjouter(n, ensemble);
        // la table pose elle-même la question et passe par ses cascades
        supprime = SupprimerClassesSelection(ensemble);
        LongSetLiberer(ensemble);
    } else {
        if (AfficherMessage(true, TraduireCle("PplGroupesConfirmerSuppression"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
            return false;
        // du dernier au premier : les numéros d'enregistrement des suivants ne bougent pas
        std::vector<uint32_t> ordre = s;
        // Selection() follows the name order, not the record order, so the sort is needed: a
        // selection 4, 12, 9 is processed as 12, 9, 4.
        std::sort(ordre.rbegin(), ordre.rend());
        for (uint32_t n : ordre)
            if (StockageAllerAuRecord(UniteGroupes().Table(), n) && SupprimerGroupeCourant()) supprime = true;
    }
    Remplir();
    if (SurChangementSelection) SurChangementSelection();
    return supprime;
}

void TFicheListeRessources::AppliquerModeAcces() {
    const bool consultation = EnConsultation();
    SaisieCreation->setVisible(!consultation);
}

// Delete is consumed even when nothing gets deleted, so the list never handles it itself; other
// events follow their normal path.
bool TFicheListeRessources::eventFilter(QObject* o, QEvent* e) {
    if (o == Liste && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        SupprimerSelection();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

TFicheListeRessources* FicheListeClasses() { return Fiche(GenreListe::Classes); }
TFicheListeRessources* FicheListeGroupes() { return Fiche(GenreListe::Groupes); }
std::vector<uint32_t> LignesClassesMontrees() {
    return FicheListeClasses() ? FicheListeClasses()->Lignes : std::vector<uint32_t>{};
}
std::vector<uint32_t> LignesGroupesMontrees() {
    return FicheListeGroupes() ? FicheListeGroupes()->Lignes : std::vector<uint32_t>{};
}

// ---------------------------------------------------------------- les routines des listes

DispositionListe CalculerDispositionListe(int largeur, int reserve, int hauteurZone) {
    DispositionListe d;
    d.LargeurZone = std::max(0, largeur - 10);
    d.LargeurListe = largeur > reserve + 10 ? largeur - reserve - 10 : 0;
    d.HauteurListe = std::max(0, hauteurZone - reserve);
    return d;
}

void DisposerListeClasses() { Disposer(GenreListe::Classes); }
void DisposerListeGroupes() { Disposer(GenreListe::Groupes); }

void RemplirListeClassesCourante() {
    if (TFicheListeRessources* f = FicheListeClasses()) f->Remplir();
}
void RemplirListeGroupesCourante() {
    if (TFicheListeRessources* f = FicheListeGroupes()) f->Remplir();
}
void RemplirListeClasses() { RemplirListeClassesCourante(); }
void RemplirListeGroupes() { RemplirListeGroupesCourante(); }

// Does nothing while the class list is the current view, so that the selection the user makes
// there isn't overwritten by the one derived from pupils.
void SelectionnerClassesDesElevesSelectionnes(const std::vector<uint32_t>& classesDesEleves) {
    if (VueRessourceCourante == kVueClassesListesRessources) return;
    if (TFicheListeRessources* f = FicheListeClasses()) f->Selectionner(classesDesEleves);
}

void SelectionnerGroupesDesElevesSelectionnes(const std::vector<uint32_t>& groupesDesEleves) {
    if (VueRessourceCourante == kVueGroupesListesRessources) return;
    if (TFicheListeRessources* f = FicheListeGroupes()) f->Selectionner(groupesDesEleves);
}

namespace {
// Keeps the first selected row in display order. With zero or one selected row nothing changes and
// no notification goes out.
void GarderPremiere(TFicheListeRessources* f) {
    if (!f) return;
    const std::vector<uint32_t> s = f->Selection();
    if (s.size() < 2) return;
    f->Selectionner({s.front()});
    if (f->SurChangementSelection) f->SurChangementSelection();
}
} // namespace

void GarderPremiereClasseSelectionnee() { GarderPremiere(FicheListeClasses()); }
void GarderPremierGroupeSelectionne() { GarderPremiere(FicheListeGroupes()); }

void GarderPremiereSelection() {
    if (VueRessourceCourante == kVueClassesListesRessources) GarderPremiereClasseSelectionnee();
    else if (VueRessourceCourante == kVueGroupesListesRessources) GarderPremierGroupeSelectionne();
}

// The argument is unused: a visible list is refilled whole, while a hidden one is left as it is.
void ChangementEleveEcranClasses(int32_t) {
    TFicheListeRessources* f = FicheListeClasses();
    if (f && f->isVisible()) f->Remplir();
}

void ChangementEleveEcranGroupes(int32_t) {
    TFicheListeRessources* f = FicheListeGroupes();
    if (f && f->isVisible()) f->Remplir();
}

// The set always mirrors the selection, even an empty one. The displayed period kind changes only
// if the first selected class, in display order, has a non-zero GenreNotation; otherwise the
// previous kind remains.
void ClassesAfficheesActualiser() {
    LongSetVider(ClassesAffichees);
    const std::vector<uint32_t> s = ClassesSelectionnees();
    for (uint32_t n : s) LongSetAjouter(n, ClassesAffichees);
    if (s.empty()) return;
    if (const auto c = LireEnregistrement<Classe>(s.front()); c && c->GenreNotation != 0) AffichagePeriodes.GenreAffiche = c->GenreNotation;
}

namespace {
// Takes just the start of the school year and places the end 364 days later, whatever end
// AnneeScolaire gives: a start of 45000 gives 45364.
void AnneeComplete(double& debut, double& fin) {
    double d = 0, f = 0;
    AnneeScolaire(d, f);
    debut = d;
    fin = d + 364;
}

bool CompterGroupe(void* d) {
    ++*static_cast<uint32_t*>(d);
    return false;
}
} // namespace

namespace {
// Le compte de la ressource placée courante le temps du compte, sur la période des écrans.
uint32_t EffectifPeriode(TUniteTable& u, uint32_t numero, uint32_t (*compter)(double debut, double fin)) {
    TTableStockage* t = u.Table();
    if (!t) return 0;
    TPositionSauvee p(t);
    if (!StockageAllerAuRecord(t, numero)) return 0;
    double debut, fin;
    PeriodeAffichageListeEleves(debut, fin);
    return compter(debut, fin);
}

uint32_t CompterElevesGroupeCourant(double debut, double fin) {
    uint32_t n = 0;
    GroupeParcourirEleves(CompterGroupe, &n, false, debut, fin);
    return n;
}
} // namespace

uint32_t EffectifClassePeriode(uint32_t classe) { return EffectifPeriode(UniteClasses(), classe, ClasseCompterEleves); }
uint32_t EffectifGroupePeriode(uint32_t groupe) { return EffectifPeriode(UniteGroupes(), groupe, CompterElevesGroupeCourant); }

// With extraitesSeulement, the Extraite mark replaces the usual conditions instead of adding to
// them, so an archived class can be kept.
std::vector<LigneTriRessource> ReconstruireTableTriClasses(bool extraitesSeulement) {
    std::vector<LigneTriRessource> table;
    TUniteTable& u = UniteClasses();
    if (!u.Table()) return table;
    u.Parcourir(kIndexNomListesRessources, [&] {
        const Classe& c = ClasseCourante();
        const bool retenue = extraitesSeulement ? c.Extraite != 0 : c.Nom.Longueur > 0 && !c.Historique;
        if (retenue) table.push_back({StockageNumeroRecordCourant(u.Table()), 0});
        return false;
    });
    // Counts are filled after the walk, because each one moves the cursor of the very table being
    // walked.
    for (LigneTriRessource& l : table) l.Effectif = EffectifClassePeriode(l.Numero);
    return table;
}

std::vector<LigneTriRessource> ReconstruireTableTriGroupes(bool extraitsSeulement) {
    std::vector<LigneTriRessource> table;
    TUniteTable& u = UniteGroupes();
    if (!u.Table()) return table;
    u.Parcourir(kIndexNomListesRessources, [&] {
        const Groupe& g = GroupeCourant();
        // Unlike for classes, the name is required in both modes and the Extrait mark comes as a
        // further condition.
        if (g.Nom.Longueur > 0 && (!extraitsSeulement || g.Extrait != 0)) table.push_back({StockageNumeroRecordCourant(u.Table()), 0});
        return false;
    });
    for (LigneTriRessource& l : table) l.Effectif = EffectifGroupePeriode(l.Numero);
    return table;
}

uint32_t NombreClassesListees() {
    TFicheListeRessources* f = FicheListeClasses();
    return f ? uint32_t(f->Lignes.size()) : 0;
}

// Sums over the rows of the last fill and over the whole year, whereas EffectifClassePeriode uses
// the display period; the two can therefore differ.
uint32_t CompterElevesClassesListees() {
    TFicheListeRessources* f = FicheListeClasses();
    TUniteTable& u = UniteClasses();
    if (!f || !u.Table()) return 0;
    double debut, fin;
    AnneeComplete(debut, fin);
    TPositionSauvee p(u.Table());
    uint32_t total = 0;
    for (uint32_t n : f->Lignes)
        if (StockageAllerAuRecord(u.Table(), n)) total += ClasseCompterEleves(debut, fin);
    return total;
}

std::vector<uint32_t> ClassesSelectionnees() {
    TFicheListeRessources* f = FicheListeClasses();
    return f ? f->Selection() : std::vector<uint32_t>{};
}
std::vector<uint32_t> GroupesSelectionnes() {
    TFicheListeRessources* f = FicheListeGroupes();
    return f ? f->Selection() : std::vector<uint32_t>{};
}

// ---------------------------------------------------------------- listes déroulantes

void ClassesRemplirComboParNom(QComboBox* combo) {
    combo->clear();
    TUniteTable& u = UniteClasses();
    if (!u.Table()) return;
    u.Parcourir(kIndexNomListesRessources, [&] {
        if (ClasseCourante().Nom.Longueur > 0) combo->addItem(win::ToQString(ClasseCourante().Nom.Texte()));
        return false;
    });
}

// The position counts every record of the index, named or not, and item = position - 2: a class
// met third selects item 1. A class of 0, one not found, or an item outside the combo clears the
// choice, along with the text of an editable combo.
void ClassesSelectionnerDansCombo(uint32_t classe, QComboBox* combo) {
    int position = 0, trouvee = 0;
    TUniteTable& u = UniteClasses();
    if (classe != 0 && u.Table())
        u.Parcourir(kIndexNomListesRessources, [&] {
            ++position;
            if (StockageNumeroRecordCourant(u.Table()) == classe) trouvee = position;
            return trouvee != 0;
        });
    const int element = trouvee - 2;
    if (trouvee == 0 || element < 0 || element >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText({});
        return;
    }
    combo->setCurrentIndex(element);
}

// ---------------------------------------------------------------- la liste à cocher

bool ChoisirClassesSelectionCourante() {
    TFicheListeRessources* f = FicheListeClasses();
    if (!f) return false;
    QDialog d(vcl::Application().MainForm);
    d.setObjectName("ChoixClasses");
    d.setWindowTitle(Texte("EcnCriteresSelectionAbsRetSelectionClasses"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(Texte("EcnCriteresSelectionAbsRetSelectionCocherClasses"), &d));
    auto* liste = vcl::Child<QListWidget>(&d, "ListeACocher").Get();
    const std::vector<uint32_t> courantes = f->Selection();
    // Read once before the dialog opens and used again after it closes: item i of the dialog
    // matches lignes[i], so this vector must not be reread or reordered in between.
    const auto lignes = LignesClasses();
    for (const auto& [numero, nom] : lignes) {
        auto* item = new QListWidgetItem(win::ToQString(nom), liste);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool cochee = std::find(courantes.begin(), courantes.end(), numero) != courantes.end();
        item->setCheckState(cochee ? Qt::Checked : Qt::Unchecked);
    }
    l->addWidget(liste);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    boutons->button(QDialogButtonBox::Cancel)->setText(Texte("PplAnnuler"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(boutons);
    d.move(100, 100);
    if (d.exec() != QDialog::Accepted) return false;
    std::vector<uint32_t> cochees;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked) cochees.push_back(lignes[size_t(i)].first);
    f->Selectionner(cochees);
    if (f->SurChangementSelection) f->SurChangementSelection();
    return true;
}

bool ChoisirClassesSelection() { return ChoisirClassesSelectionCourante(); }

// ---------------------------------------------------------------- inscription

void InscrireListesRessources() {
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterVueRessource(kVueClassesListesRessources, VueListe(GenreListe::Classes));
    r.AjouterVueRessource(kVueGroupesListesRessources, VueListe(GenreListe::Groupes));
    // les fiches vivent le temps d'une base chargée
    r.AjouterInitialisationVues([] {
        // Clearing first makes the initialisation repeatable: a second load without a close in
        // between leaves no earlier form behind.
        FinaliserListesRessources();
        for (GenreListe g : {GenreListe::Classes, GenreListe::Groupes}) {
            Fiche(g) = new TFicheListeRessources(g);
            Fiche(g)->Remplir();
        }
    });
    r.AjouterFermetureVues([] { FinaliserListesRessources(); });
    PersonnesDonnees.ClassesSelectionnees = [] { return ClassesSelectionnees(); };
    PersonnesDonnees.ListeDesClasses = [] { return GenreSelectionCourante() == kVueRessourceClasses; };
    PersonnesDonnees.ListeAffichee = [] { return SelectionRessources.Courante().OrdreSelection(); };
}

// Can be called with no form present: QPointer turns null if the form has already been destroyed,
// and deleting null does nothing. Deleting a form also destroys its list, whose handler empties
// its SelectionRessources entry before the general reset.
void FinaliserListesRessources() {
    LongSetLiberer(ClassesAffichees);
    for (QPointer<TFicheListeRessources>& f : fiches) {
        delete f.data();
        f = nullptr;
    }
    // les listes parties avec la base, leurs choix aussi : un numéro de la base fermée nommerait
    // une autre fiche dans la suivante
    SelectionRessources.Reinitialiser();
}

} // namespace tvl
