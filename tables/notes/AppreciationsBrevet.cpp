#include "tables/notes/AppreciationsBrevet.h"

#include <algorithm>

#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomsEleves = 2;
constexpr uint32_t kIndexExamens = 2;

// The services of the discipline the current pupil follows in the class, in the walk's order.
std::vector<uint32_t> ServicesDisciplineEleveCourant(uint32_t classe, uint32_t discipline) {
    struct Collecte {
        uint32_t Classe, Discipline;
        std::vector<uint32_t> Services;
    } c{classe, discipline, {}};
    // the year's services, those of another class left out: a pupil who changed class keeps only
    // this class's and his groups'
    const double debut = LireCalendrier().PremierJour, fin = debut + 364;
    EleveParcourirServices(
        [](void* p) {
            auto& x = *static_cast<Collecte*>(p);
            const Service s = ServiceCourant();
            // a group's service counts for the pupils of the class it holds
            if (s.Classe != 0 && s.Classe != x.Classe) return false;
            if (ServiceDonnerMetaMatiere() == x.Discipline) x.Services.push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &c, debut, fin);
    return c.Services;
}

// The current pupil's appraisal of (level, discipline) made current, whatever its service.
bool TrouverAppreciationEleveCourant(uint32_t niveau, uint32_t discipline) {
    return UniteAppreciationsAnnuelles().Table() && AppreciationAnnuelleTrouver(discipline, niveau);
}

} // namespace

std::string TexteAppreciationBrevetGarde(const std::string& texte, size_t longueur) {
    std::string t = texte.substr(0, longueur);
    std::replace(t.begin(), t.end(), '|', ' ');
    return t;
}

uint32_t ServiceDisciplineBrevetEleve(uint32_t eleve, uint32_t classe, uint32_t discipline) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || eleve == 0 || discipline == 0 || !UniteServices().Table()) return 0;
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, eleve)) return 0;
    const std::vector<uint32_t> s = ServicesDisciplineEleveCourant(classe, discipline);
    return s.empty() ? 0 : s.front();
}

std::optional<std::string> AppreciationBrevetEleve(uint32_t eleve, uint32_t niveau, uint32_t discipline) {
    TTableStockage* te = UniteEleves().Table();
    TTableStockage* ta = UniteAppreciationsAnnuelles().Table();
    if (!te || !ta || eleve == 0) return std::nullopt;
    TPositionSauvee gardeEleves(te), gardeAppreciations(ta);
    if (!StockageAllerAuRecord(te, eleve) || !TrouverAppreciationEleveCourant(niveau, discipline)) return std::nullopt;
    return AppreciationAnnuelleCourante().Texte.Texte();
}

EcritureAppreciationBrevet EcrireAppreciationBrevet(uint32_t eleve, uint32_t niveau, uint32_t discipline, uint32_t service,
                                                    const std::string& texte, size_t longueur) {
    TTableStockage* te = UniteEleves().Table();
    TTableStockage* ta = UniteAppreciationsAnnuelles().Table();
    if (!te || !ta || eleve == 0 || niveau == 0) return EcritureAppreciationBrevet::Refusee;
    TPositionSauvee gardeEleves(te), gardeAppreciations(ta);
    if (!StockageAllerAuRecord(te, eleve)) return EcritureAppreciationBrevet::Refusee;
    const std::string garde = TexteAppreciationBrevetGarde(texte, longueur);
    EcritureAppreciationBrevet r = EcritureAppreciationBrevet::Inchangee;
    if (TrouverAppreciationEleveCourant(niveau, discipline)) {
        if (garde.empty()) {
            AppreciationAnnuelleSupprimer();
            r = EcritureAppreciationBrevet::Supprimee;
        } else if (AppreciationAnnuelleCourante().Texte.Texte() != garde) {
            r = AppreciationAnnuelleModifierTexte(garde) ? EcritureAppreciationBrevet::Ecrite : EcritureAppreciationBrevet::Refusee;
        }
    } else if (!garde.empty()) {
        r = (discipline == 0 || service != 0) && AppreciationsAnnuellesCreer(eleve, discipline, niveau, service, garde)
                ? EcritureAppreciationBrevet::Ecrite
                : EcritureAppreciationBrevet::Refusee;
    }
    if (r == EcritureAppreciationBrevet::Ecrite || r == EcritureAppreciationBrevet::Supprimee) FichierBaseDonnees.MarquerBaseModifiee();
    return r;
}

ListeAppreciationsBrevet LignesAppreciationsBrevet(uint32_t classe, uint32_t discipline, uint32_t professeur) {
    ListeAppreciationsBrevet liste;
    liste.Classe = classe;
    liste.Discipline = discipline;
    TTableStockage* tc = UniteClasses().Table();
    TTableStockage* te = UniteEleves().Table();
    if (!tc || !te || classe == 0 || discipline == 0) return liste;
    const auto c = LireEnregistrement<Classe>(classe);
    if (!c) return liste;
    liste.Niveau = c->Niveau;
    const ContexteCalcul contexte = ContexteCalculAffiche();
    {
        TPositionSauvee garde(tc);
        if (StockageAllerAuRecord(tc, classe)) {
            TNote brute = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore;
            CalculerMoyennesClasseMatiereAnnee(contexte, discipline, 0, brute, troisieme, ponderee);
            liste.MoyenneClasse = ponderee;
        }
    }
    const double premier = LireCalendrier().PremierJour;
    std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classe, premier, premier + 364);
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    TTableStockage* tx = UniteExamensScolaires().Table();
    TPositionSauvee gardeEleves(te);
    for (uint32_t eleve : eleves) {
        if (!StockageAllerAuRecord(te, eleve)) continue;
        const std::vector<uint32_t> services = ServicesDisciplineEleveCourant(classe, discipline);
        if (services.empty()) continue;
        LigneAppreciationBrevet l;
        l.Eleve = eleve;
        l.Service = services.front();
        l.Examen = EleveCourant().ExamenScolaire;
        l.PositionEleve = StockagePositionDuRecord(te, eleve, kIndexNomsEleves);
        if (l.Examen != 0 && tx) l.PositionExamen = StockagePositionDuRecord(tx, l.Examen, kIndexExamens);
        if (professeur != 0)
            l.EnseigneParProfesseur =
                std::any_of(services.begin(), services.end(), [&](uint32_t s) { return ServiceEstEnseignePar(s, professeur); });
        TNote brute = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore;
        CalculerMoyennesEleveMatiereAnnee(contexte, discipline, 0, classe, brute, ponderee, troisieme);
        l.Moyenne = ponderee;
        StockageAllerAuRecord(te, eleve);
        if (UniteAppreciationsAnnuelles().Table()) {
            TPositionSauvee gardeAppreciations(UniteAppreciationsAnnuelles().Table());
            if (TrouverAppreciationEleveCourant(liste.Niveau, discipline)) {
                l.AvecAppreciation = true;
                l.Texte = AppreciationAnnuelleCourante().Texte.Texte();
            }
        }
        liste.Lignes.push_back(std::move(l));
    }
    return liste;
}

} // namespace tvl
