#include "people/AffichageEleve.h"

#include <QDate>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

#include "controls/PersonnesPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "foundation/DateHeure.h"
#include "people/ListesRessources.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {


namespace {

constexpr uint8_t kGenreClasses = 3, kGenreGroupes = 4;
constexpr const char* kColonnesAffichageEleve[] = {"ColNomEleve", "ColPrenomEleve", "ColDateNaissanceEleve", "ColClasseEleve", "ColDateDebut", "ColDateFin"};
constexpr const char* kTitresAffichageEleve[] = {"PplEleveNom", "PplElevePrenom", "PplEleveNaissance", "PplEleveClasse", "PplEleveEntree", "PplEleveSortie"};
constexpr int kNombreColonnes = 6;

QPointer<TFicheAffichageEleve> ficheAffichageEleve;

// Une appartenance ouverte (sans début, ou sans fin) ne montre aucune date.
QString TexteDateAffichageEleve(double date) {
    if (date <= 0 || date >= kFinOuverte) return {};
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return QDate(a, m, j).toString("dd/MM/yyyy");
}

// Les lignes sont bornées à la période d'affichage : une borne de la période n'est ni une entrée ni
// une sortie. L'élève n'a de date d'entrée que s'il arrive après le début de la période, de date de
// sortie que s'il n'y est plus le dernier jour (la fiche de l'élève n'en montre pas non plus).
QString TexteEntree(const LigneListeEleves& l, double debutPeriode) { return l.Debut > debutPeriode ? TexteDateAffichageEleve(l.Debut) : QString(); }
QString TexteSortie(const LigneListeEleves& l, double finPeriode) {
    return l.PartiAvantFin && l.Fin < finPeriode ? TexteDateAffichageEleve(l.Fin) : QString();
}

std::string NomClasseAffichageEleve(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    return c ? c->Nom.Texte() : std::string{};
}

} // namespace

TFicheAffichageEleve::TFicheAffichageEleve() {
    setObjectName("FicheAffichageEleve");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Liste = vcl::Child<QTableWidget>(this, "ListeEleves");
    Liste->setColumnCount(kNombreColonnes);
    QStringList titres;
    for (const char* cle : kTitresAffichageEleve) titres << Texte(cle);
    Liste->setHorizontalHeaderLabels(titres);
    Liste->verticalHeader()->hide();
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(Liste->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 0 && c < kNombreColonnes) Trier(kColonnesAffichageEleve[c]);
    });
    l->addWidget(Liste);
}

void TFicheAffichageEleve::Attacher(QWidget* panel, uint8_t genre) {
    if (ancree_) return;
    ancree_ = true;
    Contexte.Genre = genre == kGenreGroupes ? kGenreGroupes : kGenreClasses;
    setParent(panel);
    if (panel && panel->layout()) panel->layout()->addWidget(this);
    show();
    Actualiser();
}

void TFicheAffichageEleve::Detacher() {
    if (!ancree_) return;
    ancree_ = false;
    hide();
    setParent(nullptr);
}

TFicheAffichageEleve::~TFicheAffichageEleve() { ListeElevesLiberer(Contexte); }

void TFicheAffichageEleve::Actualiser() {
    uint32_t classeCours = 0, groupeCours = 0;
    // un cours choisi dans l'emploi du temps : la liste d'une classe montre ses élèves
    const bool cours = Contexte.Genre == kGenreClasses && EmploiDuTempsEcrans.CoursChoisi && EmploiDuTempsEcrans.CoursChoisi(classeCours, groupeCours);
    const std::vector<uint32_t> ressources = Contexte.Genre == kGenreGroupes ? GroupesSelectionnes() : ClassesSelectionnees();
    const std::string colonne = Contexte.ColonneTri.empty() ? kColonnesAffichageEleve[0] : Contexte.ColonneTri;
    const bool decroissant = Contexte.Decroissant;
    ListeElevesConstruire(Contexte, Contexte.Genre, ressources, cours);
    // la colonne et le sens choisis survivent à la reconstruction
    Contexte.ColonneTri = colonne;
    Contexte.Decroissant = decroissant;
    ListeElevesCalculerTri(Contexte);
    Lire();
    Afficher();
}

void TFicheAffichageEleve::Lire() {
    Lignes.clear();
    double debut = 0, fin = 0;
    PeriodeAffichageListeEleves(debut, fin);
    for (const LigneListeElevesTemporaire& t : ListeElevesLignes(Contexte)) {
        LigneListeEleves l;
        l.Eleve = ListeElevesNumeroEleve(t);
        if (l.Eleve == 0) continue;
        l.Debut = t.Debut;
        l.Fin = t.Fin;
        l.PartiAvantFin = t.PartiAvantFin != 0;
        l.Absent = t.Absent != 0;
        l.Classe = Contexte.Genre == kGenreGroupes ? LireClasseEleveEntreDates(l.Eleve, debut, fin) : t.AutreClasse;
        Lignes.push_back(l);
    }
}

void TFicheAffichageEleve::Trier(const std::string& colonne) {
    if (colonne == Contexte.ColonneTri) {
        Contexte.Decroissant = !Contexte.Decroissant;
    } else {
        Contexte.ColonneTri = colonne;
        Contexte.Decroissant = false;
        ListeElevesCalculerTri(Contexte);
    }
    Lire();
    Afficher();
}

void TFicheAffichageEleve::Afficher() {
    const std::vector<LigneListeEleves> lignes = Lignes;
    Liste->clearContents();
    Liste->setRowCount(int(lignes.size()));
    TUniteTable& ue = UniteEleves();
    if (!ue.Table()) return;
    TPositionSauvee p(ue.Table());
    double debut = 0, fin = 0;
    PeriodeAffichageListeEleves(debut, fin);
    for (int r = 0; r < int(lignes.size()); ++r) {
        const LigneListeEleves& l = lignes[size_t(r)];
        if (!StockageAllerAuRecord(ue.Table(), l.Eleve)) continue;
        const Eleve& e = EleveCourant();
        const QString textes[kNombreColonnes] = {win::ToQString(e.Nom.Texte()), win::ToQString(e.Prenom.Texte()), TexteDateAffichageEleve(e.DateNaissance),
                                                 win::ToQString(NomClasseAffichageEleve(l.Classe)), TexteEntree(l, debut), TexteSortie(l, fin)};
        for (int c = 0; c < kNombreColonnes; ++c) {
            auto* item = new QTableWidgetItem(textes[c]);
            if (l.PartiAvantFin || l.Absent) item->setForeground(Qt::gray);
            if (l.Absent) {
                QFont f = item->font();
                f.setItalic(true);
                item->setFont(f);
            }
            Liste->setItem(r, c, item);
        }
    }
    // la colonne de classe ne sert qu'aux listes de groupes
    Liste->setColumnHidden(3, Contexte.Genre != kGenreGroupes);
    for (int c = 0; c < kNombreColonnes; ++c)
        Liste->horizontalHeaderItem(c)->setText(Texte(kTitresAffichageEleve[c]) + (Contexte.ColonneTri == kColonnesAffichageEleve[c] ? (Contexte.Decroissant ? " \u25BE" : " \u25B4") : ""));
    Liste->resizeColumnsToContents();
}

void TFicheAffichageEleve::Disposer() {
    if (ancree_ && parentWidget() && !parentWidget()->layout()) setGeometry(parentWidget()->rect());
}

TFicheAffichageEleve* FicheAffichageEleve() { return ficheAffichageEleve; }

TriElevesMontre TriAffichageEleves() {
    if (!ficheAffichageEleve) return {};
    const ContexteListeEleves& c = ficheAffichageEleve->Contexte;
    return {c.Genre, c.ColonneTri, c.Decroissant};
}

void AttacherAffichageEleve(QWidget* panel, uint8_t genre) {
    if (!ficheAffichageEleve) ficheAffichageEleve = new TFicheAffichageEleve;
    ficheAffichageEleve->Attacher(panel, genre);
}

void DetacherAffichageEleve() {
    if (ficheAffichageEleve) ficheAffichageEleve->Detacher();
}

void ActualiserAffichageEleve() {
    if (ficheAffichageEleve && ficheAffichageEleve->Ancree()) ficheAffichageEleve->Actualiser();
}

void DisposerAffichageEleve() {
    if (ficheAffichageEleve) ficheAffichageEleve->Disposer();
}

void AfficherListeElevesClasse(QWidget* panel) { AttacherAffichageEleve(panel, kGenreClasses); }
void MasquerListeElevesClasse() { DetacherAffichageEleve(); }
void ActualiserListeElevesClasse() { ActualiserAffichageEleve(); }

bool AffichageEleveEnModeGroupe() { return ficheAffichageEleve && ficheAffichageEleve->Ancree() && ficheAffichageEleve->Contexte.Genre == kGenreGroupes; }

void InitialiserAffichageEleve() { PersonnesEcrans.ModeGroupeAffichageEleve = AffichageEleveEnModeGroupe; }

void FinaliserAffichageEleve() {
    delete ficheAffichageEleve.data();
    ficheAffichageEleve = nullptr;
    FinaliserListeElevesTemporaire();
}

} // namespace tvl
