#include "people/AffichageEquipe.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

bool AjouterService(void* d) {
    auto& equipe = *static_cast<std::vector<MembreEquipe>*>(d);
    const Service& s = ServiceCourant();
    if (s.Professeur == 0) return false;
    std::string matiere;
    ServiceLibelleMatiere(matiere);
    auto it = std::find_if(equipe.begin(), equipe.end(), [&](const MembreEquipe& m) { return m.Professeur == s.Professeur; });
    if (it == equipe.end()) {
        equipe.push_back({s.Professeur, false, {}});
        it = equipe.end() - 1;
    }
    if (!matiere.empty() && std::find(it->Matieres.begin(), it->Matieres.end(), matiere) == it->Matieres.end())
        it->Matieres.push_back(matiere);
    return false;
}

} // namespace

std::vector<MembreEquipe> EquipeDeLaClasse(uint32_t classe) {
    std::vector<MembreEquipe> equipe;
    TUniteTable& u = UniteClasses();
    if (classe == 0 || !u.Table()) return equipe;
    TPositionSauvee p(u.Table());
    if (!StockageAllerAuRecord(u.Table(), classe)) return equipe;
    const uint32_t principaux[2] = {ClasseCourante().ProfPrincipal, ClasseCourante().ProfPrincipal2};
    ClasseParcourirServices(AjouterService, &equipe, true);
    for (uint32_t pp : principaux) {
        if (pp == 0) continue;
        auto it = std::find_if(equipe.begin(), equipe.end(), [&](const MembreEquipe& m) { return m.Professeur == pp; });
        if (it == equipe.end()) equipe.push_back({pp, true, {}});
        else it->Principal = true;
    }
    std::vector<std::pair<std::string, MembreEquipe>> tri;
    for (MembreEquipe& m : equipe) tri.emplace_back(FormaterNomPrenomProfesseur(m.Professeur, false, true), std::move(m));
    std::stable_sort(tri.begin(), tri.end(), [](const auto& a, const auto& b) {
        if (a.second.Principal != b.second.Principal) return a.second.Principal;
        return QString::compare(win::ToQString(a.first), win::ToQString(b.first), Qt::CaseInsensitive) < 0;
    });
    equipe.clear();
    for (auto& [nom, m] : tri) equipe.push_back(std::move(m));
    return equipe;
}

TFicheAffichageEquipe::TFicheAffichageEquipe(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageEquipe");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Titre = new QLabel(Texte("PplEquipeTitre"), this);
    QFont f = Titre->font();
    f.setBold(true);
    Titre->setFont(f);
    l->addWidget(Titre);
    Liste = vcl::Child<QTableWidget>(this, "ListeEquipe");
    Liste->setColumnCount(2);
    Liste->setHorizontalHeaderLabels({Texte("PplEquipeProfesseur"), Texte("PplEquipeMatieres")});
    Liste->verticalHeader()->hide();
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(Liste, 1);
    Rafraichir(0);
}

void TFicheAffichageEquipe::Rafraichir(uint32_t classe) {
    classe_ = classe;
    const std::vector<MembreEquipe> equipe = EquipeDeLaClasse(classe);
    std::string nomClasse;
    if (const auto c = LireEnregistrement<tvl::Classe>(classe)) nomClasse = c->Nom.Texte();
    Titre->setText(nomClasse.empty() ? Texte("PplEquipeTitre") : Texte("PplEquipeTitre") + " - " + win::ToQString(nomClasse));
    Liste->setRowCount(int(equipe.size()));
    for (int r = 0; r < int(equipe.size()); ++r) {
        const MembreEquipe& m = equipe[size_t(r)];
        QString nom = win::ToQString(FormaterNomPrenomProfesseur(m.Professeur, false, true));
        if (m.Principal) nom += " " + Texte("PplEquipePrincipal");
        QStringList matieres;
        for (const std::string& t : m.Matieres) matieres << win::ToQString(t);
        auto* a = new QTableWidgetItem(nom);
        if (m.Principal) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
        Liste->setItem(r, 0, a);
        Liste->setItem(r, 1, new QTableWidgetItem(matieres.join(", ")));
    }
    Liste->resizeColumnToContents(0);
}

} // namespace tvl
