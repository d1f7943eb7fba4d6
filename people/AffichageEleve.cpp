#include "people/AffichageEleve.h"

#include <QDate>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/DateHeure.h"
#include "people/ListesRessources.h"
#include "people/TextesEcrans.h"
#include "recordstore/Stockage.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlClasses.h"
#include "tables/TvlEleves.h"
#include "tables/TvlGroupe.h"
#include "tables/TvlRelationClasseEleve.h"
#include "tables/TvlRelationGroupeEleve.h"

namespace tvl {

CoursPourListeEleves CoursListeEleves;

namespace {

constexpr uint8_t kGenreClasses = 3, kGenreGroupes = 4;
constexpr const char* kColonnes[] = {"ColNomEleve", "ColPrenomEleve", "ColDateNaissanceEleve", "ColClasseEleve", "ColDateDebut", "ColDateFin"};
constexpr const char* kTitres[] = {"PplEleveNom", "PplElevePrenom", "PplEleveNaissance", "PplEleveClasse", "PplEleveEntree", "PplEleveSortie"};
constexpr int kNombreColonnes = 6;

QPointer<TFicheAffichageEleve> fiche;

// Une appartenance ouverte (sans début, ou sans fin) ne montre aucune date.
QString TexteDate(double date) {
    if (date <= 0 || date >= kFinOuverte) return {};
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return QDate(a, m, j).toString("dd/MM/yyyy");
}

// Ce que le parcours d'une classe ou d'un groupe rassemble : une entrée par élève, les
// appartenances d'un même élève réunies.
struct Collecte {
    std::map<uint32_t, LigneListeEleves> lignes;
    uint8_t genre = kGenreClasses;
};

void Ajouter(Collecte& c, uint32_t eleve, double debut, double fin) {
    auto [it, nouveau] = c.lignes.try_emplace(eleve);
    LigneListeEleves& l = it->second;
    if (nouveau) {
        l.Eleve = eleve;
        l.Debut = debut;
        l.Fin = fin;
        return;
    }
    l.Debut = std::min(l.Debut, debut);
    l.Fin = std::max(l.Fin, fin);
}

bool AjouterEleveDeClasse(void* d) {
    const RelationClasseEleve& r = RelationClasseEleveCourante();
    Ajouter(*static_cast<Collecte*>(d), StockageNumeroRecordCourant(UniteEleves().Table()), r.DateDebut, r.DateFin);
    return false;
}

bool AjouterEleveDeGroupe(void* d) {
    const RelationGroupeEleve& r = RelationGroupeEleveCourante();
    Ajouter(*static_cast<Collecte*>(d), StockageNumeroRecordCourant(UniteEleves().Table()), r.DateDebut, r.DateFin);
    return false;
}

std::string NomClasse(uint32_t classe) {
    TUniteTable& u = UniteClasses();
    if (classe == 0 || !u.Table()) return {};
    TPositionSauvee p(u.Table());
    return StockageAllerAuRecord(u.Table(), classe) ? ClasseCourante().Nom.Texte() : std::string{};
}

// Ce qu'on compare pour trier une ligne.
struct Cles {
    QString nom, prenom, classe;
    double naissance = 0;
};

} // namespace

TFicheAffichageEleve::TFicheAffichageEleve() {
    setObjectName("FicheAffichageEleve");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Liste = new QTableWidget(this);
    Liste->setObjectName("ListeEleves");
    Liste->setColumnCount(kNombreColonnes);
    QStringList titres;
    for (const char* cle : kTitres) titres << Texte(cle);
    Liste->setHorizontalHeaderLabels(titres);
    Liste->verticalHeader()->hide();
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(Liste->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 0 && c < kNombreColonnes) Trier(kColonnes[c]);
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

void TFicheAffichageEleve::Actualiser() {
    std::vector<uint32_t> ressources;
    uint8_t genre = Contexte.Genre;
    uint32_t classeCours = 0, groupeCours = 0;
    if (genre == kGenreClasses && CoursListeEleves.CoursChoisi && CoursListeEleves.CoursChoisi(classeCours, groupeCours)) {
        // un cours choisi : les élèves de son groupe, ou de la classe pour un cours de classe
        if (groupeCours != 0) {
            genre = kGenreGroupes;
            ressources = {groupeCours};
        } else if (classeCours != 0) {
            ressources = {classeCours};
        }
    } else {
        ressources = genre == kGenreGroupes ? GroupesSelectionnes() : ClassesSelectionnees();
    }
    Construire(ressources, genre);
    Afficher();
}

void TFicheAffichageEleve::Construire(const std::vector<uint32_t>& ressources, uint8_t genre) {
    Lignes.clear();
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    Collecte c;
    c.genre = genre;
    TUniteTable& u = genre == kGenreGroupes ? UniteGroupes() : UniteClasses();
    if (!u.Table() || !UniteEleves().Table()) return;
    {
        TPositionSauvee p(u.Table()), pe(UniteEleves().Table());
        for (uint32_t r : ressources) {
            if (!StockageAllerAuRecord(u.Table(), r)) continue;
            if (genre == kGenreGroupes) GroupeParcourirEleves(AjouterEleveDeGroupe, &c, true, debut, fin);
            else ClasseParcourirEleves(AjouterEleveDeClasse, &c, true, debut, fin);
        }
    }
    for (auto& [eleve, l] : c.lignes) {
        l.PartiAvantFin = std::floor(l.Fin) < std::floor(fin);
        if (genre == kGenreGroupes) l.Classe = LireClasseEleveEntreDates(eleve, debut, fin);
        Lignes.push_back(l);
    }
    if (Contexte.ColonneTri.empty()) Contexte.ColonneTri = kColonnes[0];
    Ordonner();
}

void TFicheAffichageEleve::Trier(const std::string& colonne) {
    if (colonne == Contexte.ColonneTri) {
        Contexte.Decroissant = !Contexte.Decroissant;
    } else {
        Contexte.ColonneTri = colonne;
        Contexte.Decroissant = false;
    }
    Ordonner();
    Afficher();
}

void TFicheAffichageEleve::Ordonner() {
    std::map<uint32_t, Cles> cles;
    TUniteTable& ue = UniteEleves();
    if (ue.Table()) {
        TPositionSauvee p(ue.Table());
        for (const LigneListeEleves& l : Lignes) {
            if (!StockageAllerAuRecord(ue.Table(), l.Eleve)) continue;
            const Eleve& e = EleveCourant();
            cles[l.Eleve] = {win::ToQString(e.Nom.Texte()), win::ToQString(e.Prenom.Texte()), win::ToQString(NomClasse(l.Classe)),
                             e.DateNaissance};
        }
    }
    const std::string col = Contexte.ColonneTri;
    auto avant = [&](const LigneListeEleves& a, const LigneListeEleves& b) {
        const Cles& ca = cles[a.Eleve];
        const Cles& cb = cles[b.Eleve];
        int d = 0;
        if (col == "ColPrenomEleve") d = ca.prenom.compare(cb.prenom, Qt::CaseInsensitive);
        else if (col == "ColDateNaissanceEleve") d = ca.naissance < cb.naissance ? -1 : ca.naissance > cb.naissance ? 1 : 0;
        else if (col == "ColClasseEleve") {
            // sans classe : en dernier
            if (ca.classe.isEmpty() != cb.classe.isEmpty()) return !ca.classe.isEmpty();
            d = ca.classe.compare(cb.classe, Qt::CaseInsensitive);
        } else if (col == "ColDateDebut") d = a.Debut < b.Debut ? -1 : a.Debut > b.Debut ? 1 : 0;
        else if (col == "ColDateFin") d = a.Fin < b.Fin ? -1 : a.Fin > b.Fin ? 1 : 0;
        if (d == 0) d = ca.nom.compare(cb.nom, Qt::CaseInsensitive);
        if (d == 0) d = ca.prenom.compare(cb.prenom, Qt::CaseInsensitive);
        if (d == 0) return a.Eleve < b.Eleve;
        return Contexte.Decroissant ? d > 0 : d < 0;
    };
    std::stable_sort(Lignes.begin(), Lignes.end(), avant);
}

void TFicheAffichageEleve::Afficher() {
    const std::vector<LigneListeEleves> lignes = Lignes;
    Liste->clearContents();
    Liste->setRowCount(int(lignes.size()));
    TUniteTable& ue = UniteEleves();
    if (!ue.Table()) return;
    TPositionSauvee p(ue.Table());
    for (int r = 0; r < int(lignes.size()); ++r) {
        const LigneListeEleves& l = lignes[size_t(r)];
        if (!StockageAllerAuRecord(ue.Table(), l.Eleve)) continue;
        const Eleve& e = EleveCourant();
        const QString textes[kNombreColonnes] = {win::ToQString(e.Nom.Texte()), win::ToQString(e.Prenom.Texte()), TexteDate(e.DateNaissance),
                                                 win::ToQString(NomClasse(l.Classe)), TexteDate(l.Debut), TexteDate(l.Fin)};
        for (int c = 0; c < kNombreColonnes; ++c) {
            auto* item = new QTableWidgetItem(textes[c]);
            // un élève parti avant la fin de l'année est grisé
            if (l.PartiAvantFin) item->setForeground(Qt::gray);
            Liste->setItem(r, c, item);
        }
    }
    // la colonne de classe ne sert qu'aux listes de groupes
    Liste->setColumnHidden(3, Contexte.Genre != kGenreGroupes);
    for (int c = 0; c < kNombreColonnes; ++c)
        Liste->horizontalHeaderItem(c)->setText(Texte(kTitres[c]) + (Contexte.ColonneTri == kColonnes[c] ? (Contexte.Decroissant ? " \u25BE" : " \u25B4") : ""));
    Liste->resizeColumnsToContents();
}

void TFicheAffichageEleve::Disposer() {
    if (ancree_ && parentWidget() && !parentWidget()->layout()) setGeometry(parentWidget()->rect());
}

TFicheAffichageEleve* FicheAffichageEleve() { return fiche; }

void AttacherAffichageEleve(QWidget* panel, uint8_t genre) {
    if (!fiche) fiche = new TFicheAffichageEleve;
    fiche->Attacher(panel, genre);
}

void DetacherAffichageEleve() {
    if (fiche) fiche->Detacher();
}

void ActualiserAffichageEleve() {
    if (fiche && fiche->Ancree()) fiche->Actualiser();
}

void DisposerAffichageEleve() {
    if (fiche) fiche->Disposer();
}

void AfficherListeElevesClasse(QWidget* panel) { AttacherAffichageEleve(panel, kGenreClasses); }
void MasquerListeElevesClasse() { DetacherAffichageEleve(); }
void ActualiserListeElevesClasse() { ActualiserAffichageEleve(); }

void FinaliserAffichageEleve() {
    delete fiche.data();
    fiche = nullptr;
    CoursListeEleves = {};
}

} // namespace tvl
