#include "tables/viescolaire/TvlPunition.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EmploiDuTempsPourDonnees.h"
#include "tables/OrdresTables.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/personnes/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlOrdresPunition.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

namespace {

constexpr int kNumeroTable = 125;
constexpr uint32_t kIndexCle = 2, kIndexEleveDate = 3, kIndexEleveNatureDate = 4, kIndexEleveNaturePlace = 5;
constexpr double kJamais = 9.223372036854775808e18;
constexpr int kOui = 6;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Eleves_, Natures_, Agents_, Professeurs_, Objets_, Lieux_, Lettres_, SMSTypes_, Matieres_;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
Punition& C() { return Courant<Punition>(*Unite); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }
TTableStockage* TE() { return UniteEleves().Table(); }
TTableStockage* TN() { return UniteNaturesPunition().Table(); }

uint32_t Ref(const TableVoisine& t, const uint8_t* d) { return NumeroDepuisIdentLu(t, LireU32(d)); }

// A short string of an old layout held in fewer bytes: the length byte is never trusted past them.
void LireCourte(ShortString<255>& s, const uint8_t* d, size_t n) {
    s.Affecter(std::string_view(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], n)));
}

// The older layouts keep one person per role with a kind byte: 0 none, 1 a teacher, else staff.
void Personne(uint8_t genre, uint32_t ident, uint32_t& agent, uint32_t& professeur) {
    agent = professeur = 0;
    if (genre == 0) return;
    if (genre == 1)
        professeur = NumeroDepuisIdentLu(Professeurs_, ident);
    else
        agent = NumeroDepuisIdentLu(Agents_, ident);
}

bool Decoder872(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Punition*>(m);
    r.Ident = LireU32(d);
    r.Eleve = Ref(Eleves_, d + 4);
    r.Nature = Ref(Natures_, d + 8);
    r.DateDemande = LireDouble(d + 16);
    r.AgentDemandeur = Ref(Agents_, d + 24);
    r.ProfesseurDemandeur = Ref(Professeurs_, d + 28);
    r.ObjetDossier = Ref(Objets_, d + 32);
    r.Circonstance.Lire(d + 36);
    r.CommentaireDemande.Lire(d + 292);
    r.DateExecution = LireDouble(d + 552);
    r.Lieu = Ref(Lieux_, d + 560);
    r.AgentSurveillant = Ref(Agents_, d + 564);
    r.ProfesseurSurveillant = Ref(Professeurs_, d + 568);
    r.Commentaire.Lire(d + 572);
    r.DateReport = LireDouble(d + 832);
    r.Etat = d[840];
    r.LettreType = Ref(Lettres_, d + 844);
    r.SMSType = Ref(SMSTypes_, d + 848);
    r.CourrierEnvoye = d[852];
    r.SMSEnvoye = d[853];
    r.PlaceExclusion = int32_t(LireU32(d + 856));
    r.Matiere = Ref(Matieres_, d + 860);
    r.Duree = int32_t(LireU32(d + 864));
    r.PlaceExecution = int32_t(LireU32(d + 868));
    return true;
}

// The two older layouts differ only by the length of their texts and so by the offsets after them.
struct AncienneDisposition {
    size_t Texte;        // characters of the request text and of the comment
    size_t Execution;    // offset of the execution date (the next multiple of 8 after the request text)
};

void DecoderAncien(const uint8_t* d, Punition& r, const AncienneDisposition& a) {
    r.Ident = LireU32(d);
    r.Eleve = Ref(Eleves_, d + 4);
    r.Nature = Ref(Natures_, d + 8);
    r.DateDemande = LireDouble(d + 16);
    Personne(d[24], LireU32(d + 28), r.AgentDemandeur, r.ProfesseurDemandeur);
    r.ObjetDossier = Ref(Objets_, d + 32);
    LireCourte(r.CommentaireDemande, d + 36, a.Texte);
    const uint8_t* e = d + a.Execution;
    r.DateExecution = LireDouble(e);
    r.Lieu = Ref(Lieux_, e + 8);
    Personne(e[12], LireU32(e + 16), r.AgentSurveillant, r.ProfesseurSurveillant);
    LireCourte(r.Commentaire, e + 20, a.Texte);
    // The realisation date sits on the next multiple of 8 after the comment.
    const uint8_t* f = d + ((a.Execution + 20 + a.Texte + 1 + 7) & ~size_t(7));
    r.DateReport = LireDouble(f);
    r.Etat = f[8];
    r.LettreType = Ref(Lettres_, f + 12);
    r.SMSType = Ref(SMSTypes_, f + 16);
    r.CourrierEnvoye = f[20];
    r.SMSEnvoye = f[21];
    r.PlaceExclusion = int32_t(LireU32(f + 24));
    r.Matiere = Ref(Matieres_, f + 28);
    r.Duree = int32_t(LireU32(f + 32));
    r.PlaceExecution = int32_t(LireU32(f + 36));
}

bool Decoder616(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderAncien(d, *static_cast<Punition*>(m), {255, 296});
    return true;
}

bool Decoder312(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderAncien(d, *static_cast<Punition*>(m), {107, 144});
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Punition*>(m);
    std::memset(d, 0, kTaillePunition);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Eleves_, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(Natures_, r.Nature), d + 8);
    EcrireDouble(r.DateDemande, d + 16);
    EcrireU32(IdentPourDisque(Agents_, r.AgentDemandeur), d + 24);
    EcrireU32(IdentPourDisque(Professeurs_, r.ProfesseurDemandeur), d + 28);
    EcrireU32(IdentPourDisque(Objets_, r.ObjetDossier), d + 32);
    r.Circonstance.Ecrire(d + 36);
    r.CommentaireDemande.Ecrire(d + 292);
    EcrireDouble(r.DateExecution, d + 552);
    EcrireU32(IdentPourDisque(Lieux_, r.Lieu), d + 560);
    EcrireU32(IdentPourDisque(Agents_, r.AgentSurveillant), d + 564);
    EcrireU32(IdentPourDisque(Professeurs_, r.ProfesseurSurveillant), d + 568);
    r.Commentaire.Ecrire(d + 572);
    EcrireDouble(r.DateReport, d + 832);
    d[840] = r.Etat;
    EcrireU32(IdentPourDisque(Lettres_, r.LettreType), d + 844);
    EcrireU32(IdentPourDisque(SMSTypes_, r.SMSType), d + 848);
    d[852] = r.CourrierEnvoye;
    d[853] = r.SMSEnvoye;
    EcrireU32(uint32_t(r.PlaceExclusion), d + 856);
    EcrireU32(IdentPourDisque(Matieres_, r.Matiere), d + 860);
    EcrireU32(uint32_t(r.Duree), d + 864);
    EcrireU32(uint32_t(r.PlaceExecution), d + 868);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Punition>(t);
    StockageDefinirIndex(t, kIndexEleveDate, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDate, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDate, 2, &b.DateDemande, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveNatureDate, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveNatureDate, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNatureDate, 2, &b.Nature, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNatureDate, 3, &b.DateDemande, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveNaturePlace, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveNaturePlace, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNaturePlace, 2, &b.Nature, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNaturePlace, 3, &b.PlaceExclusion, 4, ComparerEntier);
}

bool Acceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// Punishments are never merged from a teacher's marks file; a partial import adds them as read.
bool Ecarter(const void*, uint32_t, uint32_t) { return false; }

template <class V>
bool Champ(uint32_t commande, size_t decalage, V valeur) {
    if (!T() || Numero() == 0) return false;
    return Unite->ModifierChamp(commande, uint32_t(decalage), &valeur, sizeof valeur);
}

bool Reecrire(const Punition& r, uint32_t commande) {
    if (!T() || Numero() == 0) return false;
    return Unite->Modifier(&r, commande);
}

std::vector<uint32_t> Selon(const std::function<bool()>& retenir) {
    std::vector<uint32_t> v;
    ParcourirNumeros(T(), [&] {
        if (retenir()) v.push_back(Numero());
        return false;
    });
    return v;
}

bool Visiter(const std::vector<uint32_t>& liste, RappelPunition rappel, void* donnees) {
    if (!T()) return false;
    TPositionSauvee position(T());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T(), n) && rappel(donnees)) return true;
    return false;
}

uint32_t ElevePointe() { return TE() ? StockageNumeroRecordCourant(TE()) : 0; }

// The current pupil's punishments by date asked.
std::vector<uint32_t> DeLEleve(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T() || eleve == 0) return v;
    TPositionSauvee position(T());
    C().Eleve = eleve;
    C().DateDemande = -1e300;
    StockageChercherCle(T(), kIndexEleveDate);
    for (bool ok = StockageStatut > 0; ok && C().Eleve == eleve; ok = StockageAllerAuSuivant(T(), kIndexEleveDate))
        v.push_back(Numero());
    return v;
}

uint32_t NumeroCourantDe(TTableStockage* t) { return t ? StockageNumeroRecordCourant(t) : 0; }

bool Ensemble(uint32_t commande, LongSet& ensemble, const std::function<bool(uint32_t)>& traiter) {
    if (!T() || ensemble.Nombre == 0) return false;
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, traiter);
    return true;
}

uint32_t CompterEleve(uint32_t eleve, double de, double a, uint32_t natureExclue) {
    uint32_t n = 0;
    if (!T()) return 0;
    TPositionSauvee position(T());
    for (uint32_t p : DeLEleve(eleve)) {
        if (!StockageAllerAuRecord(T(), p)) continue;
        if (C().DateDemande < de || C().DateDemande > a) continue;
        if (natureExclue != 0 && C().Nature == natureExclue) continue;
        ++n;
    }
    return n;
}

void SupprimerPunitionsDe(uint32_t eleve) {
    if (!T()) return;
    for (uint32_t p : DeLEleve(eleve)) PunitionsSupprimerParNumero(p);
}

} // namespace

DescriptionTable DescriptionPunitions() {
    DescriptionTable d;
    DecrireEnregistrement<Punition>(d);
    d.Tag = ".PUN";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kNumeroTable;
    d.OctetCommande = 0x8B;
    d.TailleDisque = kTaillePunition;
    d.Dispositions = {{{0, 0, 0, 0}, 312, Decoder312}, {{7, 0, 1, 0}, 616, Decoder616}, {{9, 0, 0, 0}, kTaillePunition, Decoder872}};
    d.Coder = Coder;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexCle;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UnitePunitions() { return *Unite; }
Punition& PunitionCourante() { return C(); }
TVL_DEFINIR_FAMILLE(Punitions, *Unite)

void PunitionVider(Punition& r) { Unite->InitialiserEnregistrement(&r); }
uint32_t PunitionsNombre() { return Unite->Compter(); }

uint32_t PunitionDonnerIdent(uint32_t numero) {
    uint32_t ident = 0;
    if (T() && numero != 0) SurEnregistrement(*Unite, numero, [&] { ident = C().Ident; });
    return ident;
}

uint8_t PunitionDonnerGenre() { return T() && Numero() ? NaturePunitionGenreDe(C().Nature) : kGenrePunitionAutre; }

int32_t PunitionDonnerDuree(uint32_t numero) {
    int32_t duree = 0;
    if (T() && numero != 0) SurEnregistrement(*Unite, numero, [&] { duree = C().Duree; });
    return duree;
}

void PunitionsRecalerDernierIdent() { Unite->AjusterDernierIdent(); }

void PunitionsBornesDates(double& premiere, double& derniere) {
    premiere = kJamais;
    derniere = 0.0;
    ParcourirNumeros(T(), [&] {
        premiere = std::min(premiere, C().DateDemande);
        derniere = std::max(derniere, C().DateDemande);
        return false;
    });
}

bool ExclusionSansCoursPossible(bool forcer) { return forcer || !SubstitutNonVide(".COU"); }

// ---------------------------------------------------------------- course data of an exclusion

namespace {

// The pupil's occurrences of the week, as the timetable gives them.
std::vector<SeanceCours> SeancesSemaine(uint32_t eleve, int32_t semaine) {
    std::vector<SeanceCours> seances;
    if (eleve == 0 || semaine <= 0) return seances;
    const int32_t pps = PlacesParSemaineGrille();
    const double de = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, semaine));
    const double a = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(pps - 1, semaine));
    EmploiDuTempsDonnees.SeancesEleve(eleve, de, a, semaine, semaine, seances);
    return seances;
}

CoursExclusion DeSeance(const SeanceCours& s) {
    CoursExclusion c;
    c.Matiere = s.Matiere;
    c.Cours = s.Cours;
    c.PlaceSemaine = s.PlaceSemaine;
    c.Duree = s.Duree;
    return c;
}

} // namespace

CoursExclusion CoursEleveAPlaceSemaine(uint32_t eleve, int32_t placeSemaine, int32_t semaine) {
    for (const SeanceCours& s : SeancesSemaine(eleve, semaine))
        if (s.Semaine == semaine && placeSemaine >= s.PlaceSemaine && placeSemaine < s.PlaceSemaine + s.Duree) return DeSeance(s);
    return {};
}

CoursExclusion CoursEleveDansSemaine(uint32_t eleve, uint32_t cours, int32_t semaine) {
    if (cours == 0) return {};
    for (const SeanceCours& s : SeancesSemaine(eleve, semaine))
        if (s.Semaine == semaine && s.Cours == cours) return DeSeance(s);
    return {};
}

CoursExclusion PunitionDonnerCoursExclusion(const Punition& r) {
    if (r.Eleve == 0 || r.PlaceExclusion < 0) return {};
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(uint32_t(r.PlaceExclusion), semaine, ouvre);
    if (!ouvre) return {};
    return CoursEleveAPlaceSemaine(r.Eleve, placeSemaine, semaine);
}

void PunitionCalculerDonneesExclusion(Punition& r) {
    if (NaturePunitionGenreDe(r.Nature) != kGenrePunitionExclusion) return;
    const CoursExclusion c = PunitionDonnerCoursExclusion(r);
    // A base without courses: one place, nothing else changed. The courses table may still be a
    // placeholder while the timetable's slot gives occurrences, so a course found counts first.
    if (c.Cours == 0 && ExclusionSansCoursPossible(false)) {
        r.Duree = 1;
        return;
    }
    r.Matiere = c.Matiere;
    // The timetable's slot gives no teacher: the requesters are left as they are.
    if (c.Professeur != 0) {
        r.ProfesseurDemandeur = c.Professeur;
        r.AgentDemandeur = 0;
    }
    if (c.Cours == 0) {
        r.Duree = 1;
        return;
    }
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(uint32_t(r.PlaceExclusion), semaine, ouvre);
    const int32_t fin = c.PlaceSemaine + c.Duree;
    if (placeSemaine <= fin) r.Duree = fin - placeSemaine;
    if (r.Duree == 0) r.Duree = 1;
}

void PunitionRecalculerMatiereExclusion(Punition& r) {
    if (NaturePunitionGenreDe(r.Nature) != kGenrePunitionExclusion || r.ProfesseurDemandeur == 0) return;
    const CoursExclusion c = PunitionDonnerCoursExclusion(r);
    r.Matiere = c.Cours != 0 && c.Professeur == r.ProfesseurDemandeur ? c.Matiere : 0;
}

// ---------------------------------------------------------------- changes

bool PunitionCreer(const Punition& modele, bool deriver) {
    if (!T()) return false;
    Punition r = modele;
    if (deriver) PunitionCalculerDonneesExclusion(r);
    if (r.Nature != 0 && TN()) {
        TPositionSauvee position(TN());
        if (StockageAllerAuRecord(TN(), r.Nature)) {
            r.LettreType = NaturePunitionCourante().LettreType;
            r.SMSType = NaturePunitionCourante().SMSType;
        }
    }
    return Unite->Creer(&r, CM_CREER_PUNITION);
}

bool PunitionModifier(const Punition& r) { return Reecrire(r, CM_MODIFIER_PUNITION); }

bool PunitionModifierDateDemande(double date) {
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.DateDemande = date;
    if (NaturePunitionGenreDe(r.Nature) == kGenrePunitionExclusion) {
        const int32_t ppj = PlacesParJourGrille();
        r.PlaceExclusion = int32_t(uint32_t(r.PlaceExclusion) % uint32_t(ppj) + ConvertirDateEnPlace(date));
        PunitionCalculerDonneesExclusion(r);
    }
    return Reecrire(r, CM_MODIFIER_DATE_DEMANDE_PUNITION);
}

bool PunitionModifierDemandeur(uint32_t agent, uint32_t professeur) {
    if (agent != 0 && professeur != 0) return false;
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.AgentDemandeur = agent;
    r.ProfesseurDemandeur = professeur;
    PunitionRecalculerMatiereExclusion(r);
    return Reecrire(r, CM_MODIFIER_DEMANDEUR_PUNITION);
}

bool PunitionModifierObjetDossier(uint32_t objet) {
    if (!Acceptable(Objets_, objet) || !T() || Numero() == 0) return false;
    const uint32_t numero = Numero(), ancien = C().ObjetDossier;
    if (!Champ(CM_MODIFIER_OBJET_DOSSIER_PUNITION, offsetof(Punition, ObjetDossier), objet)) return false;
    // The pupil files follow the change through the modification event, which names both objects.
    Modification m;
    m.Champ = ChampModifie::ObjetDossier;
    m.Ancien = ancien;
    m.Nouveau = objet;
    Unite->AnnoncerModification(numero, m);
    return true;
}

bool PunitionDoitOuvrirDossier() {
    if (!T() || Numero() == 0) return false;
    return ObjetDossierOuvreDossier(C().ObjetDossier) != 0 && ElementsDossierCompterDe(kElementPunition, Numero()) == 0;
}

bool PunitionModifierCommentaireDemande(const std::string& texte) {
    ShortString<255> s{};
    s.Affecter(texte);
    return Champ(CM_MODIFIER_COMMENTAIRE_DEMANDE_PUNITION, offsetof(Punition, CommentaireDemande), s);
}

bool PunitionModifierDateExecution(double date) {
    return Champ(CM_MODIFIER_DATE_EXECUTION_PUNITION, offsetof(Punition, DateExecution), date);
}

bool PunitionModifierLieu(uint32_t lieu) {
    if (!Acceptable(Lieux_, lieu)) return false;
    return Champ(CM_MODIFIER_LIEU_PUNITION, offsetof(Punition, Lieu), lieu);
}

bool PunitionModifierSurveillant(uint32_t agent, uint32_t professeur) {
    if (agent != 0 && professeur != 0) return false;
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.AgentSurveillant = agent;
    r.ProfesseurSurveillant = professeur;
    return Reecrire(r, CM_MODIFIER_SURVEILLANT_PUNITION);
}

bool PunitionModifierCommentaire(const std::string& texte) {
    ShortString<255> s{};
    s.Affecter(texte);
    return Champ(CM_MODIFIER_COMMENTAIRE_PUNITION, offsetof(Punition, Commentaire), s);
}

bool PunitionModifierDateReport(double date) {
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.DateReport = date;
    if (date > 0.0)
        r.Etat = 1;
    else if (r.Etat == 1)
        r.Etat = 0;
    return Reecrire(r, CM_MODIFIER_DATE_REPORT_PUNITION);
}

bool PunitionModifierLettreType(uint32_t lettre) {
    if (!Acceptable(Lettres_, lettre)) return false;
    return Champ(CM_MODIFIER_LETTRE_TYPE_PUNITION, offsetof(Punition, LettreType), lettre);
}

bool PunitionModifierSMSType(uint32_t smsType) {
    if (!Acceptable(SMSTypes_, smsType)) return false;
    return Champ(CM_MODIFIER_SMS_TYPE_PUNITION, offsetof(Punition, SMSType), smsType);
}

bool PunitionModifierPlaceExclusion(int32_t place) {
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.PlaceExclusion = place;
    PunitionCalculerDonneesExclusion(r);
    return Reecrire(r, CM_MODIFIER_PLACE_EXCLUSION_PUNITION);
}

bool PunitionModifierDuree(int32_t duree) { return Champ(CM_MODIFIER_DUREE_PUNITION, offsetof(Punition, Duree), duree); }

bool PunitionModifierPlaceExecution(int32_t creneau) {
    return Champ(CM_MODIFIER_PLACE_EXECUTION_PUNITION, offsetof(Punition, PlaceExecution), creneau);
}

bool PunitionModifierEtat(uint8_t etat) {
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.Etat = etat;
    r.DateReport = etat == 1 ? r.DateExecution : 0.0;
    return Reecrire(r, CM_MODIFIER_ETAT_PUNITION);
}

bool PunitionModifierEtatCourrierEnvoye(uint8_t valeur) {
    return Champ(CM_MODIFIER_ETAT_COURRIER_ENVOYE_PUNITION, offsetof(Punition, CourrierEnvoye), valeur);
}

bool PunitionModifierEtatSMSEnvoye(uint8_t valeur) {
    return Champ(CM_MODIFIER_ETAT_SMS_ENVOYE_PUNITION, offsetof(Punition, SMSEnvoye), valeur);
}

bool PunitionModifierPlaceDureeExclusion(int32_t place, int32_t duree) {
    if (!T() || Numero() == 0) return false;
    Punition r = C();
    r.PlaceExclusion = place;
    r.Duree = duree;
    return Reecrire(r, CM_MODIFIER_PLACE_DUREE_EXCLUSION_PUNITION);
}

bool PunitionsConvertirJoursOuvres() {
    TCommandeEnCours cmd(CM_CONVERTIR_PUNITION_JOURSOUVRES);
    TCrochetTable crochet;
    return true;
}

bool PunitionModifierCirconstance(const std::string& texte) {
    if (!T() || Numero() == 0) return false;
    return OrdreReussi(new TOrdreModifierCirconstancePunition(Numero(), texte));
}

bool PunitionModifierCirconstanceDe(uint32_t numero, const std::string& texte) {
    if (!T() || numero == 0) return false;
    TPositionSauvee position(T());
    if (!StockageAllerAuRecord(T(), numero)) return false;
    return PunitionModifierCirconstance(texte);
}

// ---------------------------------------------------------------- set operations

void PunitionsModifierEtatCourrierEnvoyeDuTableau(LongSet& punitions, uint8_t valeur) {
    Ensemble(CM_MODIFIER_ETAT_COURRIER_ENVOYE_TABLEAU_PUNITIONS, punitions, [=](uint32_t n) {
        return StockageAllerAuRecord(T(), n) && PunitionModifierEtatCourrierEnvoye(valeur);
    });
}

void PunitionsModifierEtatSMSEnvoyeDuTableau(LongSet& punitions, uint8_t valeur) {
    Ensemble(CM_MODIFIER_ETAT_SMS_ENVOYE_TABLEAU_PUNITIONS, punitions, [=](uint32_t n) {
        return StockageAllerAuRecord(T(), n) && PunitionModifierEtatSMSEnvoye(valeur);
    });
}

void PunitionsModifierLettreTypeDuTableau(LongSet& punitions, uint32_t lettre) {
    if (!Acceptable(Lettres_, lettre)) return;
    Ensemble(CM_MODIFIER_LETTRE_TYPE_PUNITIONS_DU_TABLEAU, punitions,
             [=](uint32_t n) { return StockageAllerAuRecord(T(), n) && PunitionModifierLettreType(lettre); });
}

void PunitionsModifierSMSTypeDuTableau(LongSet& punitions, uint32_t smsType) {
    if (!Acceptable(SMSTypes_, smsType)) return;
    Ensemble(CM_MODIFIER_SMS_TYPE_PUNITIONS_DU_TABLEAU, punitions,
             [=](uint32_t n) { return StockageAllerAuRecord(T(), n) && PunitionModifierSMSType(smsType); });
}

void PunitionsDepersonnaliserDuTableau(LongSet& punitions) {
    Ensemble(CM_DEPERSONNALISER_PUNITIONS_DU_TABLEAU, punitions,
             [](uint32_t n) { return !(StockageAllerAuRecord(T(), n) && PunitionDepersonnaliser()); });
}

void PunitionsSupprimerDuTableau(LongSet& punitions) {
    Ensemble(CM_SUPPRIMER_PUNITIONS_DU_TABLEAU, punitions, [](uint32_t n) { return !PunitionsSupprimerParNumero(n); });
}

void PunitionsAffecterLettresTypesParGenre(const LongSet& punitions, const uint32_t lettres[5]) {
    if (!T() || punitions.Nombre == 0) return;
    TPositionSauvee position(T());
    LongSet parGenre[5] = {};
    for (uint32_t i = 1; i <= punitions.Nombre; ++i) {
        if (!StockageAllerAuRecord(T(), punitions[i])) continue;
        const uint8_t genre = PunitionDonnerGenre();
        if (genre < 5) LongSetAjouter(punitions[i], parGenre[genre]);
    }
    TCrochetTable crochet;
    for (int g = 0; g < 5; ++g) {
        PunitionsModifierLettreTypeDuTableau(parGenre[g], lettres[g]);
        LongSetLiberer(parGenre[g]);
    }
}

void PunitionsCollecterSansLettreType(const LongSet& punitions, LongSet& sans) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (uint32_t i = 1; i <= punitions.Nombre; ++i)
        if (StockageAllerAuRecord(T(), punitions[i]) && C().LettreType == 0) LongSetAjouter(punitions[i], sans);
}

void PunitionsCollecterSansSMSType(const LongSet& punitions, LongSet& sans) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (uint32_t i = 1; i <= punitions.Nombre; ++i)
        if (StockageAllerAuRecord(T(), punitions[i]) && C().SMSType == 0) LongSetAjouter(punitions[i], sans);
}

// ---------------------------------------------------------------- deletion and depersonalisation

bool PunitionDepersonnaliser() {
    if (!T() || Numero() == 0) return false;
    TCommandeEnCours cmd(CM_DEPERSONNALISER_PUNITION);
    Unite->SauverPosition();
    TCrochetTable crochet;
    Unite->RestaurerPosition();
    if (StockageStatut != 1) return false;
    // Its pupil-file elements go while it still names the pupil (a file holding it alone with them).
    const uint32_t numero = Numero();
    ElementsDossierSupprimerDe(kElementPunition, numero);
    if (!StockageAllerAuRecord(T(), numero)) return false;
    Unite->AnnoncerArchivage(numero);
    if (!StockageAllerAuRecord(T(), numero)) return false;
    Punition r = C();
    r.Eleve = 0;
    return Unite->Modifier(&r, CM_DEPERSONNALISER_PUNITION);
}

void PunitionDetruire() {
    if (!T() || Numero() == 0) return;
    Unite->Supprimer(CM_DETRUIRE_PUNITION);
}

void PunitionSupprimer() {
    if (!T() || Numero() == 0) return;
    // The pupil files take their elements of the punishment on its deletion event.
    Unite->Supprimer(CM_SUPPRIMER_PUNITION);
}

bool PunitionsSupprimerParNumero(uint32_t numero) {
    if (!T() || numero == 0 || !StockageAllerAuRecord(T(), numero)) return false;
    PunitionSupprimer();
    return true;
}

void PunitionsSupprimerToutes() {
    if (!T()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_TOUS_PUNITION);
    TCrochetTable crochet;
    ParcourirNumeros(T(), [] {
        PunitionSupprimer();
        return false;
    });
}

void ProfesseurOterDesPunitions() {
    TTableStockage* p = UniteProfesseurs().Table();
    if (!T() || !p) return;
    const uint32_t professeur = StockageNumeroRecordCourant(p);
    if (professeur == 0) return;
    TCrochetTable crochet;
    for (uint32_t n : Selon([=] { return C().ProfesseurDemandeur == professeur; }))
        if (StockageAllerAuRecord(T(), n)) PunitionModifierDemandeur(0, 0);
    for (uint32_t n : Selon([=] { return C().ProfesseurSurveillant == professeur; }))
        if (StockageAllerAuRecord(T(), n)) PunitionModifierSurveillant(0, 0);
}

void PunitionsDepersonnaliserAnciennes() {
    if (!T()) return;
    double premier = 0, dernier = 0;
    if (FichierBaseDonnees.AnneeScolaire) FichierBaseDonnees.AnneeScolaire(premier, dernier);
    const double maintenant = AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant();
    LongSet anciennes{};
    ParcourirNumeros(T(), [&] {
        if (C().DateDemande == 0.0) PunitionModifierDateDemande(premier);
        if (C().Eleve != 0 && maintenant > C().DateDemande + 364) LongSetAjouter(Numero(), anciennes);
        return false;
    });
    if (anciennes.Nombre != 0 && ControlesDonnees.MessageAvecBoutons) {
        const uint32_t nombre = anciennes.Nombre;
        if (ControlesDonnees.MessageAvecBoutons(TraduireCle("TvlPunitionConfimerDepersonnalisationDesPunitions"),
                                                kMessageConfirmation, kBoutonOui | kBoutonNon) == kOui) {
            PunitionsDepersonnaliserDuTableau(anciennes);
            ControlesDonnees.MessageAvecBoutons(
                std::to_string(nombre) + " " + TraduireCle("TvlPunitionNombrePunitionsDepersonnalisees"),
                kMessageInformation, kBoutonOK);
        }
    }
    LongSetLiberer(anciennes);
}

void PunitionsTraiterApresChargement(bool recuperation) {
    if (!T()) return;
    if (!recuperation) PunitionsDepersonnaliserAnciennes();
    if (EstVersionFichierAnterieure(9, 0, 0, 0)) {
        for (uint32_t n : Selon([] { return NaturePunitionGenreDe(C().Nature) == kGenrePunitionExclusion && C().Duree == 0; }))
            if (StockageAllerAuRecord(T(), n)) PunitionModifierDuree(1);
    }
    // Files older than 9.0.0.8 did not file the punishments whose object opens a pupil file.
    if (EstVersionFichierAnterieure(9, 0, 0, 8)) {
        for (uint32_t n : Selon([] { return ObjetDossierOuvreDossier(C().ObjetDossier) != 0; }))
            if (StockageAllerAuRecord(T(), n) && PunitionDoitOuvrirDossier()) DossierCreerPourPunition();
    }
}

// ---------------------------------------------------------------- walks and counts

bool PunitionsParcourir(RappelPunition rappel, void* donnees) {
    return ParcourirNumeros(T(), [&] { return rappel(donnees); });
}

bool EleveParcourirPunitions(RappelPunition rappel, void* donnees) {
    return Visiter(DeLEleve(ElevePointe()), rappel, donnees);
}

bool NatureParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t nature = NumeroCourantDe(TN());
    if (nature == 0) return false;
    return Visiter(Selon([=] { return C().Nature == nature; }), rappel, donnees);
}

bool ObjetDossierParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t objet = Objets_.NumeroCourant ? Objets_.NumeroCourant() : 0;
    if (objet == 0) return false;
    return Visiter(Selon([=] { return C().ObjetDossier == objet; }), rappel, donnees);
}

bool AgentParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t agent = NumeroCourantDe(UniteAgents().Table());
    if (agent == 0) return false;
    return Visiter(Selon([=] { return C().AgentDemandeur == agent || C().AgentSurveillant == agent; }), rappel, donnees);
}

bool ProfesseurParcourirPunitionsDemandees(RappelPunition rappel, void* donnees) {
    const uint32_t professeur = NumeroCourantDe(UniteProfesseurs().Table());
    if (professeur == 0) return false;
    return Visiter(Selon([=] { return C().ProfesseurDemandeur == professeur; }), rappel, donnees);
}

bool ProfesseurParcourirPunitionsSurveillees(RappelPunition rappel, void* donnees) {
    const uint32_t professeur = NumeroCourantDe(UniteProfesseurs().Table());
    if (professeur == 0) return false;
    return Visiter(Selon([=] { return C().ProfesseurSurveillant == professeur; }), rappel, donnees);
}

bool LieuParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t lieu = NumeroCourantDe(UniteLieuxDossier().Table());
    if (lieu == 0) return false;
    return Visiter(Selon([=] { return C().Lieu == lieu; }), rappel, donnees);
}

uint32_t EleveNombrePunitions() { return uint32_t(DeLEleve(ElevePointe()).size()); }

uint32_t EleveCompterPunitions(double de, double a) { return CompterEleve(ElevePointe(), de, a, 0); }

uint32_t EleveCompterPunitionsHorsExclusions(double de, double a) {
    const uint32_t exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
    if (exclusion == 0) return EleveCompterPunitions(de, a);
    return CompterEleve(ElevePointe(), de, a, exclusion);
}

uint32_t ClasseCompterPunitions(double de, double a) {
    TTableStockage* classes = UniteClasses().Table();
    if (!T() || !classes || !TE()) return 0;
    std::vector<uint32_t> liste = ElevesDeClasseEntreDates(StockageNumeroRecordCourant(classes), de, a);
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    uint32_t n = 0;
    for (uint32_t eleve : liste) n += CompterEleve(eleve, de, a, 0);
    return n;
}

bool NaturePunitionEstUtilisee() {
    const uint32_t nature = NumeroCourantDe(TN());
    return nature != 0 && T() && !Selon([=] { return C().Nature == nature; }).empty();
}

bool NaturePunitionEstProtegee() {
    if (!TN() || NumeroCourantDe(TN()) == 0) return false;
    return NaturePunitionEstUtilisee() || NaturePunitionEstParDefaut(NaturePunitionCourante());
}

bool LieuDossierEstUtilise() {
    const uint32_t lieu = NumeroCourantDe(UniteLieuxDossier().Table());
    return lieu != 0 && T() && !Selon([=] { return C().Lieu == lieu; }).empty();
}

void InitialiserPunitions() {
    Unite = std::make_unique<TUniteTable>(DescriptionPunitions());
    Unite->Initialiser();
    InscrireUniteTable(".PUN", *Unite);
    Eleves_ = VoisineParTag(".ELE");
    Natures_ = VoisineParTag(".NAP");
    Agents_ = VoisineParTag(".AGE");
    Professeurs_ = VoisineParTag(".PRO");
    Objets_ = VoisineParTag(".ODO");
    Lieux_ = VoisineParTag(".LDO");
    Lettres_ = VoisineParTag(".LTY");
    SMSTypes_ = VoisineParTag(".STY");
    Matieres_ = VoisineParTag(".MAT");
    AbonnerSuppressionEleve("Punitions", CascadeEleve::Punitions, SupprimerPunitionsDe);
    AbonnerCompteEleve("Punitions", DonneeEleve::Punitions, [](uint32_t eleve, double de, double a) {
        return CompterEleve(eleve, de, a, 0);
    });
    // A nature in use or a default one, a place in use, is not deleted; a teacher's deletion takes
    // him out of the punishments he asked or supervised.
    EvenementsDe(".NAP").AbonnerVeto("Punitions", [](uint32_t numero) -> std::optional<std::string> {
        std::optional<std::string> refus;
        SurEnregistrement(UniteNaturesPunition(), numero, [&] {
            if (NaturePunitionEstProtegee()) refus = "EcnParametreDossierNaturePunitionUtilisee";
        });
        return refus;
    });
    EvenementsDe(".LDO").AbonnerVeto("Punitions", [](uint32_t numero) -> std::optional<std::string> {
        std::optional<std::string> refus;
        SurEnregistrement(UniteLieuxDossier(), numero, [&] {
            if (LieuDossierEstUtilise()) refus = "TvlAffInfosEleveRespSupImp";
        });
        return refus;
    });
    EvenementsDe(".PRO").AbonnerAvantSuppression("Punitions", [](uint32_t) { ProfesseurOterDesPunitions(); });
}

void FinaliserPunitions() {
    EvenementsEnregistrements.Desabonner("Punitions");
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
