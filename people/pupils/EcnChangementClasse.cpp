/*
 * Moves a pupil to another class, removes them from their class, or shifts the date they entered
 * or left it. Each entry point takes the current pupil, looks up the dates of the marks around the
 * change and derives the range of days that can be chosen without leaving a mark outside its
 * class. It then fills the form's fields, calls Disposer to lay the form out, and shows it
 * modally. Nothing is placed while the date is being chosen: after acceptance the entry point
 * reads the date, and for a class change the ticked groups, from the closed form and writes the
 * new periods. One form at a time is kept in FicheChangementClasse, and the next call replaces it.
 */
#include "people/pupils/EcnChangementClasse.h"

#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/TextesEcrans.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/PersonnesPourEcrans.h"

namespace tvl {

// Keeps pointing at the form after it has closed, until the next call or
// FinaliserChangementsClasse frees it.
TFicheChangementClasse* FicheChangementClasse = nullptr;

namespace {

QDate VersQDateEcnChangementClasse(double date) {
    int32_t a, m, j;
    // Dates are numbers of days with a possible fraction for the time; floor keeps the day.
    DecoderDate(std::floor(date), a, m, j);
    return QDate(a, m, j);
}

double DepuisQDate(const QDate& q) { return EncoderDate(q.year(), q.month(), q.day()); }

std::string CleEcnChangementClasse(const std::string& cle) { return TraduireCle(cle); }
std::string DateCourteEcnChangementClasse(double d) { return DateEnTexteCourt(d); }
std::string NomClasseEcnChangementClasse(uint32_t classe) {
    std::string t;
    // Class 0 means no class and gives an empty name.
    if (classe) LireNomClasse(classe, t);
    return t;
}

// The entry points rely on the pupils table standing on the pupil concerned when they are called.
uint32_t EleveCourantNumero() { return StockageNumeroRecordCourant(UniteEleves().Table()); }

void RefuserEcnChangementClasse(const std::string& texte) { AfficherMessage(true, texte, "", gmSimple, mbOK); }

// Un placement sur une période vide ne change rien : il n'est pas demandé.
void Affecter(uint32_t eleve, uint32_t classe, double debut, double fin) {
    // Confirming an unchanged date ends here: with an entry on day 150 the caller asks for 150 to
    // 149.
    if (debut > fin) return;
    AffecterEleveALaClasse(eleve, classe, debut, fin);
}

// La fiche de l'appel précédent est libérée, une nouvelle créée.
TFicheChangementClasse* NouvelleFicheEcnChangementClasse() {
    // The form is deleted only if it was still registered as open. Its destructor resets the
    // global, which is then given the new form.
    if (FicheChangementClasse && DesinscrireFicheOuverte(FicheChangementClasse)) delete FicheChangementClasse;
    FicheChangementClasse = new TFicheChangementClasse(vcl::Application().MainForm);
    FicheChangementClasse->Eleve = EleveCourantNumero();
    return FicheChangementClasse;
}

bool MontrerEcnChangementClasse(TFicheChangementClasse* f) {
    const bool ok = f->exec() == QDialog::Accepted;
    // Registered after closing, not destroyed: the callers still read DateChoisie and
    // GroupesAffectes from it.
    InscrireFicheOuverte(f, &FicheChangementClasse);
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Partie commune

TFicheChangement::TFicheChangement(QWidget* parent) : QDialog(parent) {
    // The widgets common to the change dialogs are built here without most of their texts, which
    // the derived form supplies.
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    auto panneau = [this](const char* nom) {
        auto* p = new QLabel(this);
        p->setObjectName(nom);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumWidth(220);
        return p;
    };
    auto libelle = [this](const char* nom) {
        auto* p = new QLabel(this);
        p->setObjectName(nom);
        return p;
    };
    LabelNomEleve = libelle("LabelNomEleve");
    PanelNomEleve = panneau("PanelNomEleve");
    LabelAncienneClasse = libelle("LabelAncienneClasse");
    PanelAncienneClasse = panneau("PanelAncienneClasse");
    LabelNouvelleClasse = libelle("LabelNouvelleClasse");
    PanelNouvelleClasse = panneau("PanelNouvelleClasse");
    LabelDateChangement = libelle("LabelDateChangement");
    SaisieDateChangement = vcl::Child<TSaisieDate>(this, "SaisieDateChangement");
    SaisieDateChangement->setDisplayFormat("dd/MM/yyyy");
    SaisieDateChangement->setCalendarPopup(true);
    g->addWidget(LabelNomEleve, 0, 0);
    g->addWidget(PanelNomEleve, 0, 1);
    g->addWidget(LabelAncienneClasse, 1, 0);
    g->addWidget(PanelAncienneClasse, 1, 1);
    g->addWidget(LabelNouvelleClasse, 2, 0);
    g->addWidget(PanelNouvelleClasse, 2, 1);
    g->addWidget(LabelDateChangement, 3, 0);
    g->addWidget(SaisieDateChangement, 3, 1);
    LabelDateDernierDevoirNote = libelle("LabelDateDernierDevoirNote");
    LabelDateProchainDevoirNote = libelle("LabelDateProchainDevoirNote");
    LabelDateDernierDevoirGroupe = libelle("LabelDateDernierDevoirGroupe");
    LabelMessageAFaire = libelle("LabelMessageAFaire");
    for (QLabel* x : {LabelDateDernierDevoirNote, LabelDateProchainDevoirNote, LabelDateDernierDevoirGroupe, LabelMessageAFaire}) {
        x->setWordWrap(true);
        l->addWidget(x);
    }
    LabelGroupesAffectes = libelle("LabelGroupesAffectes");
    l->addWidget(LabelGroupesAffectes);
    ListeGroupesAffectes = vcl::Child<QTreeWidget>(this, "ListeGroupesAffectes");
    ListeGroupesAffectes->setRootIsDecorated(false);
    ListeGroupesAffectes->setColumnCount(2);
    l->addWidget(ListeGroupesAffectes);
    auto* b = new QHBoxLayout;
    l->addLayout(b);
    BtnAnnulerSortie = vcl::Child<QPushButton>(this, "BtnAnnulerSortie");
    BtnValider = vcl::Child<QPushButton>(this, "BtnValider").Text(Texte("TvlConstValider"));
    BtnValider->setDefault(true);
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler").Text(Texte("TvlConstAnnuler"));
    b->addWidget(BtnAnnulerSortie);
    b->addStretch();
    b->addWidget(BtnValider);
    b->addWidget(BtnAnnuler);
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] {
        // Marks the database as modified before the form closes; the placements themselves are
        // written by the entry point once exec has returned.
        FichierBaseDonnees.MarquerBaseModifiee();
        accept();
    });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(BtnAnnulerSortie, &QPushButton::clicked, this, [this] { AnnulerSortie(); });
    QObject::connect(SaisieDateChangement, &QDateEdit::dateChanged, this, [this](const QDate& q) {
        // Each change of date by the user is stored at once and the labels follow. The groups are
        // not collected again.
        DateChoisie = DepuisQDate(q);
        MettreAJourLibelles();
    });
}

double TFicheChangement::PremierJour() const { return std::floor(PremiereDateAnneeRelations()); }
// The range is inclusive, so 364 days after the first gives a year of 365 days: from day 100 to
// day 464.
double TFicheChangement::DernierJour() const { return PremierJour() + 364; }

void TFicheChangement::PreparerSaisie() {
    // Setting the bounds can move the date shown and emit dateChanged, which would overwrite
    // DateChoisie before it is put in the field below.
    QSignalBlocker garde(SaisieDateChangement);
    // The minimum is lowered first so that the new maximum can be set whatever range was there
    // before; the real minimum comes after it.
    SaisieDateChangement->setMinimumDate(QDate(100, 1, 1));
    SaisieDateChangement->setMaximumDate(VersQDateEcnChangementClasse(DateMaximum));
    SaisieDateChangement->setMinimumDate(VersQDateEcnChangementClasse(DateMinimum));
    SaisieDateChangement->setDate(VersQDateEcnChangementClasse(DateChoisie));
    const double z = DernierJour();
    // The button shows when the exit can be removed, the chosen date is before the last day, and
    // the permitted range reaches that last day. A later mark that limits the range therefore
    // hides it.
    BtnAnnulerSortie->setVisible(SortieSupprimable && DateChoisie < z && !(DateMaximum < z));
}

// ---------------------------------------------------------------------------------------------
// Le dialogue des classes

TFicheChangementClasse::TFicheChangementClasse(QWidget* parent) : TFicheChangement(parent) {
    setObjectName("FicheChangementClasse");
    setWindowTitle(Texte("EcnChangementClasseChangerEleveDeClasse"));
    LabelNomEleve->setText(Texte("EcnChangementClasseEleve"));
    LabelNouvelleClasse->setText(Texte("EcnChangementClasseNvleClasse"));
    LabelDateChangement->setText(Texte("EcnChangementClasseDateChangement"));
    LabelGroupesAffectes->setText(Texte("EcnChangementClasseGroupesAffectes"));
    BtnAnnulerSortie->setText(Texte("EcnChangementClasseAnnulerDateSortie"));
    LabelDateDernierDevoirGroupe->hide();
    ListeGroupesAffectes->setHeaderLabels({Texte("EcnChangementClasseNomGroupe"), Texte("TvlConstClasses")});
    QFont titre = ListeGroupesAffectes->header()->font();
    titre.setBold(true);
    ListeGroupesAffectes->header()->setFont(titre);
    ListeGroupesAffectes->setColumnWidth(0, 178);
    ListeGroupesAffectes->setColumnWidth(1, 100);
    QObject::connect(ListeGroupesAffectes, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
        auto g = GroupesAffectes.find(it->data(0, Qt::UserRole).toUInt());
        if (g == GroupesAffectes.end()) return;
        // The tick lives in GroupesAffectes and the list merely mirrors it, so a click on either
        // column flips the entry and redraws everything.
        g->second.Coche = !g->second.Coche;
        RemplirListeGroupes();
    });
}

TFicheChangementClasse::~TFicheChangementClasse() {
    // A newer form may already be in the global; in that case it is left alone.
    if (FicheChangementClasse == this) FicheChangementClasse = nullptr;
}

void TFicheChangementClasse::AjouterGroupeAffecte(uint32_t groupe, uint32_t classe) {
    // A first visit stores the group unticked with its class; a second one ticks it, and sets the
    // class to 0 if it comes from another class. Group 12 seen for the pupil in class 3 is {3,
    // unticked}; seen again for target class 5 it becomes {0, ticked}. Group 14, seen just for the
    // target, stays {5, unticked}.
    auto [it, nouveau] = GroupesAffectes.try_emplace(groupe, GroupeAffecte{classe, false});
    if (nouveau) return;
    if (it->second.Classe != classe) it->second.Classe = 0;
    it->second.Coche = true;
}

namespace {
// The walks take a plain function and a void pointer, so the form and the class travel together in
// this context. It must live until the walk returns.
struct Collecte {
    TFicheChangementClasse* fiche;
    uint32_t classe;
    double debut, fin;
};
bool GroupeVu(void* d) {
    auto* c = static_cast<Collecte*>(d);
    c->fiche->AjouterGroupeAffecte(StockageNumeroRecordCourant(UniteGroupes().Table()), c->classe);
    // Returning false lets the walk go on to the next group.
    return false;
}
struct NomsClasses {
    std::string texte;
};
bool ClasseDuGroupe(void* d) {
    auto* n = static_cast<NomsClasses*>(d);
    std::string nom;
    LireNomClasseCourante(nom);
    // Names are joined by one blank, with none before the first.
    n->texte += (n->texte.empty() ? "" : " ") + nom;
    return false;
}
} // namespace

void TFicheChangementClasse::ConstruireGroupes() {
    GroupesAffectes.clear();
    // Tells ChangerEleveDeClasse that the ticks are meaningful; without it no group would be added
    // or removed.
    GroupesConstruits = true;
    // The walks below work on the current pupil, class and group, so the callers' positions in the
    // three tables are held while they move.
    TPositionSauvee pe(UniteEleves().Table()), pc(UniteClasses().Table()), pg(UniteGroupes().Table());
    // First pass: the pupil's groups on the day of the last mark. With no mark this year the date
    // is 0 and the pass is skipped, so no group can reach the second visit that ticks it.
    if (StockageAllerAuRecord(UniteEleves().Table(), Eleve) && DateDernierDevoir > 0) {
        Collecte c{this, ClasseCourante, DateDernierDevoir, DateDernierDevoir};
        EleveParcourirGroupes(GroupeVu, &c, false, DateDernierDevoir, DateDernierDevoir);
    }
    if (ClasseCible && StockageAllerAuRecord(UniteClasses().Table(), ClasseCible)) {
        // each group once, however many of the target's pupils hold it: a second visit would tick it
        Collecte c{this, ClasseCible, DateChoisie, DernierJour()};
        ClasseParcourirGroupes(GroupeVu, &c, DateChoisie, DernierJour());
    }
}

void TFicheChangementClasse::RemplirListeGroupes() {
    ListeGroupesAffectes->clear();
    TPositionSauvee pg(UniteGroupes().Table()), pc(UniteClasses().Table()), pe(UniteEleves().Table());
    for (const auto& [groupe, ligne] : GroupesAffectes) {
        std::string nom;
        GroupeDonnerNomDe(groupe, nom);
        NomsClasses classes;
        if (StockageAllerAuRecord(UniteGroupes().Table(), groupe))
            GroupeParcourirClasses(ClasseDuGroupe, &classes, DateMinimum, DateMaximum);
        auto* it = new QTreeWidgetItem(ListeGroupesAffectes, {win::ToQString(nom), win::ToQString(classes.texte)});
        // The group number stored here is what the click handler uses to find the entry again.
        it->setData(0, Qt::UserRole, groupe);
        it->setCheckState(0, ligne.Coche ? Qt::Checked : Qt::Unchecked);
        // ItemIsUserCheckable is left out so that Qt does not flip the box itself; otherwise a
        // click on the box would act both there and in the handler.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        QFont f = ListeGroupesAffectes->font();
        // Bold marks a group that does not belong to the target class alone: with target 5, {0,
        // ticked} and {3, unticked} are bold and {5, unticked} is not.
        f.setBold(ligne.Classe != ClasseCible);
        it->setFont(0, f);
    }
}

void TFicheChangementClasse::Disposer() {
    // The entry point must have set the classes, dates and modes before this runs, as the titles,
    // groups and date bounds are all derived from them.
    TPositionSauvee pe(UniteEleves().Table());
    if (StockageAllerAuRecord(UniteEleves().Table(), Eleve)) {
        std::string nom;
        LireNomPrenomEleveCourant(nom);
        PanelNomEleve->setText(win::ToQString(nom));
    }
    PanelAncienneClasse->setText(win::ToQString(NomClasseEcnChangementClasse(ClasseCourante)));
    // True for a move to another class. It is false for a removal, where the target is 0, and for
    // a change of date, and both then hide the new class and the groups.
    const bool changement = !ModeDate && ClasseCible != 0;
    if (ModeDate) setWindowTitle(Texte(ModeEntree ? "EcnChangementClasseChangerDateEntreeEleve" : "EcnChangementClasseChangerDateSortieEleve"));
    else setWindowTitle(Texte(changement ? "EcnChangementClasseChangerEleveDeClasse" : "EcnChangementClasseEnleverEleveDuneClasse"));
    LabelAncienneClasse->setText(Texte(changement ? "EcnChangementClasseAncienneClasse" : "EcnChangementClasseClasse"));
    LabelNouvelleClasse->setVisible(changement);
    PanelNouvelleClasse->setVisible(changement);
    LabelGroupesAffectes->setVisible(changement);
    ListeGroupesAffectes->setVisible(changement);
    if (changement) {
        PanelNouvelleClasse->setText(win::ToQString(NomClasseEcnChangementClasse(ClasseCible)));
        // Built for the date first proposed, and before the list is filled since the list shows
        // this result.
        ConstruireGroupes();
        RemplirListeGroupes();
    }
    PreparerSaisie();
    MettreAJourLibelles();
    // Last, because the size depends on which widgets were hidden and how long the labels are.
    adjustSize();
}

void TFicheChangementClasse::MettreAJourLibelles() {
    const double f = PremierJour(), z = DernierJour();
    std::string dernier, prochain, message;
    // The last mark is named if there is one; failing that, the earliest permitted date is shown
    // when it falls after the first day of the year. The next mark and the latest date follow the
    // same pattern below.
    if (DateDernierDevoir > 0)
        dernier = " " + CleEcnChangementClasse("EcnChangementClasseDernierDevoirNote1") + " " + NomClasseEcnChangementClasse(ClasseDernierDevoir) + " " +
                  CleEcnChangementClasse("EcnChangementClasseDernierDevoirNote2") + " " + DateCourteEcnChangementClasse(DateDernierDevoir);
    else if (DateMinimum > f)
        dernier = " " + CleEcnChangementClasse("EcnChangementClasseDateEntreeEleve") + " " + DateCourteEcnChangementClasse(DateMinimum);
    if (DateProchainDevoir > 0)
        prochain = " " + CleEcnChangementClasse("EcnChangementClasse1erDevoirNoteEleve1") + " " + NomClasseEcnChangementClasse(ClasseProchainDevoir) + " " +
                   CleEcnChangementClasse("EcnChangementClasseDernierDevoirNote2") + " " + DateCourteEcnChangementClasse(DateProchainDevoir);
    else if (DateMaximum < z)
        prochain = " " + CleEcnChangementClasse("EcnChangementClasseDateSortieEleve") + " " + DateCourteEcnChangementClasse(DateMaximum);
    if (ModeDate) {
        const std::string w = " " + CleEcnChangementClasse(ModeEntree ? "EcnChangementClasseDEntree" : "EcnChangementClasseDeSortie") + " ";
        // The message names the limits that are tighter than the year: both, the lower one or the
        // upper one. If neither is, it stays empty.
        if (DateMinimum > f && DateMaximum < z) message = CleEcnChangementClasse("EcnChangementClasseLaDate") + w + CleEcnChangementClasse("EcnChangementClasseDateCompriseEntre2Dates");
        else if (DateMinimum > f) message = CleEcnChangementClasse("EcnChangementClasseLaDate") + w + CleEcnChangementClasse("EcnChangementClasseDateNonAnterieure");
        else if (DateMaximum < z) message = CleEcnChangementClasse("EcnChangementClasseLaDate") + w + CleEcnChangementClasse("EcnChangementClasseDateNonUlterieure");
    } else if (ClasseCible != 0) {
        // A last mark already in the target class means the pupil is returning to it, and the
        // wording differs from that for a class new to them.
        message = CleEcnChangementClasse(ClasseDernierDevoir == ClasseCible ? "EcnChangementClasseReaffectationClasseNonAnterieure"
                                                          : "EcnChangementClasseReaffectationNouvelleClasseNonAnterieure");
    } else {
        message = CleEcnChangementClasse("EcnChangementClasseRetraitAncienneClasseNonAnterieure");
    }
    LabelDateDernierDevoirNote->setText(win::ToQString(dernier));
    LabelDateProchainDevoirNote->setText(win::ToQString(prochain));
    LabelMessageAFaire->setText(win::ToQString(message.empty() ? message : " " + message));
    const double z2 = DernierJour();
    // Recomputed here too, because the chosen date may have moved to or away from the last day
    // since PreparerSaisie.
    BtnAnnulerSortie->setVisible(SortieSupprimable && DateChoisie < z2 && !(DateMaximum < z2));
}

void TFicheChangementClasse::AnnulerSortie() {
    {
        TPositionSauvee pe(UniteEleves().Table()), pc(UniteClasses().Table());
        const double z = DernierJour();
        bool fait = false;
        if (StockageAllerAuRecord(UniteEleves().Table(), Eleve)) {
            // The placement to extend is the one in force on the earliest permitted date.
            const uint32_t classe = LireClasseEleveCourantALaDate(DateMinimum);
            const double fin = LireDateFinClasseEleveALaDate(DateMinimum);
            // The exit can be removed if the placement already reaches the last day, or if no
            // other class follows it. With an end on day 250 and a last day of 464, days 251 to
            // 464 must be without a class, and they are then given to this one.
            if (classe != 0 && fin > 0 && (fin >= z || LireClasseEleveEntreDates(Eleve, fin + 1, z) == 0)) {
                if (fin < z) AffecterEleveALaClasse(Eleve, classe, fin + 1, z);
                fait = true;
            }
        }
        if (!fait) RefuserEcnChangementClasse(CleEcnChangementClasse("EcnAffEleveDateSortieNonSupprimable"));
    }
    MettreAJourLibelles();
    accept();
}

bool TFicheChangementClasse::ChangerEleveDeClasse(uint32_t cible) {
    TFicheChangementClasse* f = NouvelleFicheEcnChangementClasse();
    const double premier = f->PremierJour(), z = f->DernierJour();
    // Searches without an upper limit, so this is the pupil's latest mark.
    const double dernier = NotesEcrans.DerniereDateAvant(f->Eleve, kAucuneNoteApres);
    // A mark on the last day or beyond leaves no day on which to change class.
    if (dernier >= z) {
        RefuserEcnChangementClasse(CleEcnChangementClasse("EcnChangementClasseLEleve") + " " + EleveCourant().Nom.Texte() + " " +
                CleEcnChangementClasse("EcnChangementClasseLEleveNePeutPas") + " " +
                CleEcnChangementClasse(cible ? "EcnChangementClasseLEleveNePeutPasChangerDe" : "EcnChangementClasseLEleveNePeutPasEtreEnleveDeLa") +
                " " + CleEcnChangementClasse("EcnChangementClasseLEleveNePeutPasEtreEnleveDeLaClasseCar"));
        return false;
    }
    f->ClasseCible = cible;
    // The day after the last mark, so that the mark stays in the class where it was given. A last
    // mark on day 149 makes 150 the first day offered.
    f->DateMinimum = dernier + 1;
    f->DateMaximum = z;
    f->ModeEntree = true;
    f->ModeDate = false;
    if (f->DateMinimum >= premier) {
        f->DateDernierDevoir = dernier;
        f->ClasseDernierDevoir = LireClasseEleveCourantALaDate(f->DateMinimum);
    } else {
        f->DateDernierDevoir = 0;
        f->ClasseDernierDevoir = 0;
        // A last mark from before the year sets no limit, so the range starts on the first day.
        f->DateMinimum = premier;
    }
    f->ClasseCourante = LireClasseEleveCourantALaDate(dernier);
    // Sans note dans l'année, la classe quittée est celle du premier jour proposé.
    if (f->ClasseCourante == cible || f->ClasseCourante == 0)
        f->ClasseCourante = LireClasseEleveCourantALaDate(f->DateMinimum);
    // The earliest day is proposed, and Disposer needs it to collect the target's groups.
    f->DateChoisie = f->DateMinimum;
    f->Disposer();
    if (!MontrerEcnChangementClasse(f)) return false;
    const uint32_t eleve = f->Eleve;
    const double choisie = f->DateChoisie;
    // From the chosen day to the end of the year; a target of 0 takes the pupil out of class for
    // that period.
    Affecter(eleve, cible, choisie, z);
    if (f->GroupesConstruits)
        for (const auto& [groupe, ligne] : f->GroupesAffectes) {
            // The groups follow the same period as the class. An unticked group is removed even if
            // the pupil was not in it, so each listed group ends up as its box shows.
            if (ligne.Coche) GroupeAjouterEleve(eleve, groupe, choisie, z);
            else GroupeRetirerEleve(eleve, groupe, choisie, z);
        }
    return true;
}

bool TFicheChangementClasse::ModifierDateEntree(uint32_t classe, double entree, double sortie) {
    // Returns without a message when the class and date given do not match the pupil's placement.
    if (!EleveEstDansClasseALaDate(classe, entree)) return false;
    TFicheChangementClasse* f = NouvelleFicheEcnChangementClasse();
    const double premier = f->PremierJour(), z = f->DernierJour();
    const double n = NotesEcrans.ProchaineDateApres(f->Eleve, entree);
    // A mark on the entry day itself is already the next mark. The search for the previous one
    // then starts a day earlier, so that one mark does not serve as both limits; on the first day
    // of the year there is no earlier day to start from.
    const double l = (n == entree && entree > premier) ? NotesEcrans.DerniereDateAvant(f->Eleve, entree - 1)
                                                       : NotesEcrans.DerniereDateAvant(f->Eleve, entree);
    if (!(l < z && n > premier)) {
        RefuserEcnChangementClasse(CleEcnChangementClasse("EcnChangementClasseLEleve") + " " + EleveCourant().Nom.Texte() + " " +
                CleEcnChangementClasse("EcnChangementClasseLEleveNePeutPasChangerDateEntree") + " " +
                CleEcnChangementClasse("EcnChangementClasseLEleveNePeutPasChangerDateEntreeCarIlaNotes"));
        return false;
    }
    f->DateMinimum = l + 1;
    f->DateMaximum = n - 1;
    f->ModeEntree = true;
    f->ModeDate = true;
    f->ClasseCourante = f->ClasseCible = classe;
    // An open or later exit is brought back to the last day before it is compared with the next
    // mark.
    sortie = std::min(sortie, z);
    // A next mark beyond the exit is no concern of this placement, so the exit is the limit.
    if (f->DateMaximum > sortie) {
        f->DateProchainDevoir = 0;
        f->ClasseProchainDevoir = 0;
        f->DateMaximum = sortie;
    } else {
        f->DateProchainDevoir = n;
        f->ClasseProchainDevoir = LireClasseEleveCourantALaDate(n);
        // If the next mark was given in this class, the pupil may enter on that very day: a mark
        // on day 200 allows 200, while one from another class stops at 199.
        if (f->ClasseProchainDevoir == classe) f->DateMaximum = n;
    }
    if (l >= premier) {
        f->DateDernierDevoir = l;
        f->ClasseDernierDevoir = LireClasseEleveCourantALaDate(l);
        // A previous mark in this class can likewise be the entry day, so the range starts on it
        // instead of the day after.
        if (f->ClasseDernierDevoir == classe) f->DateMinimum = l;
    } else {
        f->DateDernierDevoir = 0;
        f->ClasseDernierDevoir = 0;
        f->DateMinimum = premier;
    }
    f->DateChoisie = entree;
    f->Disposer();
    if (!MontrerEcnChangementClasse(f)) return false;
    // An earlier entry extends the class, a later one frees the days given up. From entry 150,
    // choosing 140 places days 140 to 149 in the class, and choosing 160 leaves days 150 to 159
    // without one.
    if (f->DateChoisie < entree) Affecter(f->Eleve, classe, f->DateChoisie, entree - 1);
    else Affecter(f->Eleve, 0, entree, f->DateChoisie - 1);
    return true;
}

bool TFicheChangementClasse::ModifierDateSortie(uint32_t classe, double sortie, double entree) {
    if (!EleveEstDansClasseALaDate(classe, sortie)) return false;
    TFicheChangementClasse* f = NouvelleFicheEcnChangementClasse();
    const double premier = f->PremierJour(), z = f->DernierJour();
    // Read before anything is written: this class, or 0 if there is none, takes over the days
    // released by an earlier exit.
    const uint32_t suivante = sortie < z ? LireClasseEleveCourantALaDate(sortie + 1) : 0;
    const double l = NotesEcrans.DerniereDateAvant(f->Eleve, sortie);
    // Mirror of the entry case: a mark on the exit day is the last mark, so the next one is looked
    // for from the following day.
    const double n = (l == sortie && sortie < z) ? NotesEcrans.ProchaineDateApres(f->Eleve, sortie + 1)
                                                 : NotesEcrans.ProchaineDateApres(f->Eleve, sortie);
    if (!(l < z && n > premier)) {
        RefuserEcnChangementClasse(CleEcnChangementClasse("EcnChangementClasseLEleve") + " " + EleveCourant().Nom.Texte() + " " +
                CleEcnChangementClasse("EcnChangementClasseLElevePeutPasChangerDateSortie") + " " +
                CleEcnChangementClasse("EcnChangementClasseLEleveNePeutPasChangerDateEntreeCarIlaNotesDernierJour"));
        return false;
    }
    // Makes the button that removes the exit date available, subject to the dates.
    f->SortieSupprimable = true;
    f->DateMinimum = l + 1;
    f->DateMaximum = n - 1;
    f->ModeEntree = false;
    f->ModeDate = true;
    f->ClasseCourante = f->ClasseCible = classe;
    entree = std::max(entree, premier);
    // A last mark from before the entry lies outside this placement, and the entry itself is then
    // the earliest exit offered.
    if (f->DateMinimum >= entree) {
        f->DateDernierDevoir = l;
        f->ClasseDernierDevoir = LireClasseEleveCourantALaDate(l);
        if (f->ClasseDernierDevoir == classe) f->DateMinimum = l;
    } else {
        f->DateDernierDevoir = 0;
        f->ClasseDernierDevoir = 0;
        f->DateMinimum = entree;
    }
    if (n <= z) {
        f->DateProchainDevoir = n;
        f->ClasseProchainDevoir = LireClasseEleveCourantALaDate(n);
        // The exit may fall on the day of the next mark if that mark belongs to this class;
        // otherwise it stops the day before.
        if (f->ClasseProchainDevoir == classe) f->DateMaximum = n;
    } else {
        f->DateProchainDevoir = 0;
        f->ClasseProchainDevoir = 0;
        f->DateMaximum = z;
    }
    f->DateChoisie = sortie;
    f->Disposer();
    if (!MontrerEcnChangementClasse(f)) return false;
    // From exit 300, choosing 310 adds days 301 to 310 to this class; choosing 290 hands days 291
    // to 300 to the following class, or leaves them without one.
    if (f->DateChoisie > sortie) Affecter(f->Eleve, classe, sortie + 1, f->DateChoisie);
    else Affecter(f->Eleve, suivante, f->DateChoisie + 1, sortie);
    return true;
}

void InitialiserChangementsClasse() {
    // Lets other screens start a class change through PersonnesEcrans without including this form.
    PersonnesEcrans.ChangerEleveDeClasse = [](uint32_t classe) { return TFicheChangementClasse::ChangerEleveDeClasse(classe); };
}

void FinaliserChangementsClasse() {
    if (FicheChangementClasse && DesinscrireFicheOuverte(FicheChangementClasse)) delete FicheChangementClasse;
    FicheChangementClasse = nullptr;
    // The mark lookups go with it, and the three entry points depend on them, so none may be
    // called after this.
    NotesEcrans = {};
}

} // namespace tvl
