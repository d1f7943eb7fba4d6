#include "schoollife/discipline/LignesSanctions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/PanelEleves.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

LongSet SanctionsSelectionnees{};

namespace {

// The other tables' orders whose positions the rows carry: the reasons by (category, label), the
// staff by (allowed to give sanctions first, function, name, first names).
constexpr uint32_t kIndexCategorieObjetsSanctions = 2, kIndexDecideursAgentsSanctions = 7;

LignesDesigneesDiscipline<LigneSanction, &LigneSanction::Sanction> lignesSanctions;

TableauLignesSanctions* TableLignesSanctions() { return lignesSanctions.Table(); }

uint32_t PositionDansSanctions(const TUniteTable* unite, uint32_t numero, uint32_t index) {
    TTableStockage* t = unite ? unite->Table() : nullptr;
    return t && numero ? StockagePositionDuRecord(t, numero, index) : 0;
}

uint32_t NumeroSanctionCouranteLignes() {
    TTableStockage* t = UniteSanctions().Table();
    return t ? StockageNumeroRecordCourant(t) : 0;
}

std::string JourMoisSanctions(double date) { return FormaterDateHeure("dd/mm", TDateTime(date)); }

// The file holding the sanction and its publication flag; the files' and elements' cursors kept.
std::pair<uint32_t, uint8_t> DossierDeSanction(uint32_t sanction) {
    TTableStockage* te = UniteElementsDossier().Table();
    if (!te || sanction == 0) return {0, 0};
    TPositionSauvee garde(te);
    if (!ElementsDossierTrouverDe(sanction, kElementSanction)) return {0, 0};
    const uint32_t dossier = ElementDossierCourant().Dossier;
    if (const auto d = LireEnregistrement<Dossier>(dossier)) return {dossier, d->Web};
    return {0, 0};
}

void AjouterSanctionsEleve(uint32_t eleve, uint32_t classe, const CriteresSanction* criteres) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || !UniteSanctions().Table()) return;
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, eleve)) return;
    struct Ajout {
        const CriteresSanction* Criteres;
        uint32_t Classe;
    } ajout{criteres, classe};
    EleveParcourirSanctions(
        [](void* d) {
            const auto& a = *static_cast<Ajout*>(d);
            AjouterLigneSanction(a.Criteres, a.Classe);
            return false;
        },
        &ajout);
}

} // namespace

void DesignerLignesSanctions(LignesSanctionsEcran* variable) { lignesSanctions.Designer(variable); }

const TableauLignesSanctions* LignesSanctions() { return TableLignesSanctions(); }

void LibererLignesSanctions() { lignesSanctions.Liberer(); }

void CreerLignesSanctions() { lignesSanctions.Creer(); }

std::string TextePeriodeLigneSanction(uint8_t genre, double debut, double fin, float duree, uint8_t demiJournee) {
    const bool deuxDates = debut > 0 && fin > 0;
    const std::string apresMidi = demiJournee == 1 ? " " + TraduireCle("TvlAffSaisieSanctionAprem") : std::string();
    switch (genre) {
    case kSanctionExclusionTemporaire:
        if (!deuxDates) return {};
        // an end kept with a time of day is still the start's day
        if (std::trunc(debut) == std::trunc(fin)) {
            if (duree >= 1.0f) return "le " + JourMoisSanctions(debut);
            return "le " + JourMoisSanctions(debut) + " " +
                   TraduireCle(demiJournee == 1 ? "TvlAffSaisieSanctionAprem" : "TvlAffSaisieSanctionMatin");
        }
        return "du " + JourMoisSanctions(debut) + apresMidi + " au " + JourMoisSanctions(fin);
    case kSanctionExclusionDefinitive:
        return debut > 0 ? "A partir du " + JourMoisSanctions(debut) : std::string();
    default:
        return deuxDates ? "du " + JourMoisSanctions(debut) + " au " + JourMoisSanctions(fin) : std::string();
    }
}

void RemplirLigneSanction(LigneSanction& l) {
    const uint32_t numero = NumeroSanctionCouranteLignes();
    if (numero == 0) return;
    const Sanction s = SanctionCourante();
    l.DateDecision = s.Date;

    const auto [dossier, web] = DossierDeSanction(numero);
    l.Dossier = dossier;
    l.PublieEspaceParents = web;
    // the reason the sanction names, which its files follow when it changes
    l.RangMotif = PositionDansSanctions(&UniteObjetsDossier(), s.ObjetDossier, kIndexCategorieObjetsSanctions);
    l.LibelleMotif.Affecter("");
    if (const auto o = LireEnregistrement<ObjetDossier>(s.ObjetDossier)) l.LibelleMotif.Affecter(o->Libelle.Texte());

    l.RangNature = PositionDansSanctions(&UniteNaturesSanction(), s.Nature, UniteNaturesSanction().Description().IndexNom);
    l.LibelleNature.Affecter("");
    if (const auto n = LireEnregistrement<NatureSanction>(s.Nature)) l.LibelleNature.Affecter(n->Libelle.Texte());

    l.RangDecideur = 0;
    l.NomDecideur.Affecter("");
    if (s.Demandeur && AgentExiste(s.Demandeur)) {
        l.RangDecideur = PositionDansSanctions(&UniteAgents(), s.Demandeur, kIndexDecideursAgentsSanctions);
        std::string nom;
        FormaterNomAgent(s.Demandeur, 2, false, false, nom);
        l.NomDecideur.Affecter(nom);
    }

    l.LibellePeriode.Affecter(TextePeriodeLigneSanction(NatureSanctionDonnerGenre(s.Nature), s.Debut, s.Fin, s.Duree, s.DemiJourneeDebut));
    l.DateDebut = s.Debut;
    l.DateFin = s.Fin;
    l.Duree = s.Duree;
    l.DureeEnJours = SanctionDureeEnJours();
    std::string texte;
    SanctionLireTexteDuree(texte);
    l.LibelleDuree.Affecter(texte);
    l.GenreDuree = s.GenreDuree;
    l.DemiJourneeDebut = s.DemiJourneeDebut;
    l.Commentaire.Affecter(s.Commentaire.Texte());

    l.RangLettreType = PositionDansSanctions(&UniteLettresTypes(), s.LettreType, 0);
    l.LibelleLettreType.Affecter("");
    if (const auto m = LireEnregistrement<LettreType>(s.LettreType)) l.LibelleLettreType.Affecter(m->Libelle.Texte());
    l.RangSMSType = PositionDansSanctions(&UniteSMSTypes(), s.SMSType, 0);
    l.LibelleSMSType.Affecter("");
    if (const auto m = LireEnregistrement<SMSType>(s.SMSType)) l.LibelleSMSType.Affecter(m->Libelle.Texte());
    l.CourrierEnvoye = s.CourrierEnvoye;
    l.SMSEnvoye = s.SMSEnvoye;
}

void AjouterLigneSanction(const CriteresSanction* criteres, uint32_t classe) {
    TableauLignesSanctions* t = TableLignesSanctions();
    const uint32_t numero = NumeroSanctionCouranteLignes();
    if (!t || numero == 0) return;
    if (criteres && !SanctionRepondAuxCriteres(*criteres)) return;
    const Sanction s = SanctionCourante();
    LigneSanction l{};
    l.Eleve = s.Eleve;
    l.Sanction = numero;
    l.Classe = classe;
    l.GenreNature = NatureSanctionDonnerGenre(s.Nature);
    std::string texte;
    if (classe) LireNomClasse(classe, texte);
    l.NomClasse.Affecter(texte);
    texte.clear();
    if (s.Eleve) FormaterNomEleve(s.Eleve, 4, texte);
    l.NomEleve.Affecter(texte);
    RemplirLigneSanction(l);
    // refused when the sanction has its row already
    t->Ajouter(l);
}

bool ActualiserLigneSanction(uint32_t sanction) {
    TableauLignesSanctions* t = TableLignesSanctions();
    TTableStockage* ts = UniteSanctions().Table();
    if (!t || !ts || !t->De(sanction)) return false;
    TPositionSauvee gardeSanctions(ts);
    if (!StockageAllerAuRecord(ts, sanction)) return false;
    return t->Remplacer(sanction, [](LigneSanction& l) { RemplirLigneSanction(l); });
}

void ConstruireLignesSanctionsEleves(const std::vector<std::pair<uint32_t, uint32_t>>& elevesClasses) {
    CreerLignesSanctions();
    if (!UniteSanctions().Table()) return;
    TPositionSauvee gardeSanctions(UniteSanctions().Table());
    for (const auto& [eleve, classe] : elevesClasses) AjouterSanctionsEleve(eleve, classe, nullptr);
}

void ConstruireLignesSanctionsSelectionEleves() { ConstruireLignesSanctionsEleves(ElevesClassesDuPanneauDiscipline()); }

void ConstruireLignesSanctionsClasses(const CriteresSanction& c) {
    CreerLignesSanctions();
    if (!UniteSanctions().Table()) return;
    TPositionSauvee gardeSanctions(UniteSanctions().Table());
    for (uint32_t i = 1; i <= c.Classes.Nombre; ++i) {
        const uint32_t classe = c.Classes[i];
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, c.De, c.A)) AjouterSanctionsEleve(eleve, classe, &c);
    }
}

uint32_t LignesSanctionsNombre() { return lignesSanctions.Nombre(); }
std::optional<LigneSanction> LigneSanctionALaPosition(uint32_t position) { return lignesSanctions.ALaPosition(position); }
std::optional<LigneSanction> LigneSanctionDe(uint32_t sanction) { return lignesSanctions.De(sanction); }
uint32_t PositionLigneSanction(uint32_t sanction) { return lignesSanctions.Position(sanction); }

std::optional<uint32_t> CleTriLigneSanction(const std::string& colonne, const LigneSanction& l) {
    auto entier = [](double d) { return uint32_t(std::max(0.0, std::trunc(d))); };
    // The position of the first row of that name: the row's own position would tell apart the rows
    // of one class (one pupil) and leave the second cursor nothing to sort.
    const TableauLignesSanctions* t = TableLignesSanctions();
    if (colonne == "ColNomClasse") return t ? t->RangDuNom(&LigneSanction::NomClasse, l) : 0;
    if (colonne == "ColNomEleve") return t ? t->RangDuNom(&LigneSanction::NomEleve, l) : 0;
    if (colonne == "ColMotifSanction") return l.RangMotif;
    if (colonne == "ColDateDemandeSanction") return entier(l.DateDecision);
    if (colonne == "ColNatureSanction") return l.RangNature;
    if (colonne == "ColPeriodeSanction") return entier(l.DateDebut);
    if (colonne == "ColDureeSanction") return entier(l.DureeEnJours);
    if (colonne == "ColDecideurSanction") return l.RangDecideur;
    if (colonne == "ColLettreType") return l.RangLettreType;
    if (colonne == "ColLettre") return l.CourrierEnvoye;
    if (colonne == "ColSMSType") return l.RangSMSType;
    if (colonne == "ColSMS") return l.SMSEnvoye;
    return std::nullopt;
}

void TrierLignesSanctions(const std::string& colonne1, const std::string& colonne2) {
    TableauLignesSanctions* t = TableLignesSanctions();
    if (!t) return;
    const std::string c1 = colonne1.substr(0, 30), c2 = colonne2.substr(0, 30);
    t->Trier([&](const LigneSanction& l) {
        return std::pair(CleTriLigneSanction(c1, l).value_or(l.CleTri1), CleTriLigneSanction(c2, l).value_or(l.CleTri2));
    });
}

ChampsCommunsSanctions CalculerChampsCommunsSanctions(const LongSet& selection) {
    ChampsCommunsSanctions champs = kCommunSanctionTous;
    std::optional<Sanction> reference;
    uint8_t webReference = 0;
    for (uint32_t i = 1; i <= selection.Nombre; ++i) {
        const auto s = LireEnregistrement<Sanction>(selection[i]);
        if (!s) continue;
        const uint8_t web = DossierDeSanction(selection[i]).second;
        if (!reference) {
            reference = s;
            webReference = web;
            continue;
        }
        const Sanction& r = *reference;
        if (s->Date != r.Date) champs &= ~kCommunSanctionDate;
        if (s->Nature != r.Nature) champs &= ~kCommunSanctionNature;
        if (s->ObjetDossier != r.ObjetDossier) champs &= ~kCommunSanctionMotif;
        if (s->Demandeur != r.Demandeur) champs &= ~kCommunSanctionDecideur;
        if (web != webReference) champs &= ~kCommunSanctionPublication;
        if (s->Duree != r.Duree || s->GenreDuree != r.GenreDuree) champs &= ~kCommunSanctionDuree;
        if (s->DemiJourneeDebut != r.DemiJourneeDebut) champs &= ~kCommunSanctionDemiJournee;
        if (s->Debut != r.Debut) champs &= ~kCommunSanctionDebut;
        if (s->Fin != r.Fin) champs &= ~kCommunSanctionFin;
        if (s->LettreType != r.LettreType) champs &= ~kCommunSanctionLettreType;
        if (s->CourrierEnvoye != r.CourrierEnvoye) champs &= ~kCommunSanctionCourrierEnvoye;
        if (s->Commentaire.Texte() != r.Commentaire.Texte()) champs &= ~kCommunSanctionCommentaire;
    }
    return champs;
}

void InitialiserLignesSanctions() { LongSetInitialiser(SanctionsSelectionnees); }

void FinaliserLignesSanctions() {
    LongSetLiberer(SanctionsSelectionnees);
    lignesSanctions.Designer(nullptr);
}

} // namespace tvl
