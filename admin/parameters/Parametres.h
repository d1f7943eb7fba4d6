#pragma once
// Les paramètres d'une base qui ne sont pas des enregistrements : l'année scolaire, l'identité de
// l'établissement, les jours ouvrés, la grille horaire, les modes de consultation, la suspension des
// imports, les modèles des motifs inconnus et les options. Les valeurs vivent dans l'en-tête de la
// base (basefile/EnteteBase.h) : ces lecteurs et ces modificateurs n'en gardent aucune copie, et
// lisent ou écrivent toujours l'entrée du numéro de base courant.
//
// Un modificateur compare, empile sa commande, ouvre le crochet de mise à jour, écrit, marque la
// base modifiée, ferme le crochet, dépile ; il rend Vrai quand la valeur a changé. Ceux dits
// « toujours » écrivent et journalisent sans comparer. Une écriture faite hors crochet serait
// perdue : sur une base à fichiers par table, chaque crochet relit l'en-tête du disque.
#include <array>
#include <cstdint>
#include <string>

#include "admin/AccesDroits.h"
#include "basefile/BlocsParametres.h"
#include "controls/AdministrationPourEcrans.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

// ---------------------------------------------------------------- codes des commandes

constexpr uint32_t CM_MODIFIER_PREMIEREDATE = 0x80010000;
constexpr uint32_t CM_MODIFIER_NOMETABLISSEMENT = 0x80010001;
constexpr uint32_t CM_MODIFIER_DJETABLISSEMENT = 0x80010002;
// CM_MODIFIER_ANNEESCOLAIRE, CM_MODIFIER_DATENOTATIONDEBUT, CM_MODIFIER_DATENOTATIONFIN et
// CM_MODIFIER_TABLEAUDATE : tables/structure/CalendrierPeriodes.h.
constexpr uint32_t CM_MODIFIER_JOURSOUVRES = 0x80010004;
constexpr uint32_t CM_MODIFIER_DATEFINSUSPENSIONIMPORT = 0x8001000B;
constexpr uint32_t CM_MODIFIER_CRENEAUXSUSPENSIONIMPORT = 0x8001000C;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ABSENCE_DE_MOTIF_INCONNU = 0x8001000D;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_RETARD_DE_MOTIF_INCONNU = 0x8001000E;
constexpr uint32_t CM_MODIFIER_SMSTYPE_ABSENCE_DE_MOTIF_INCONNU = 0x8001000F;
constexpr uint32_t CM_MODIFIER_SMSTYPE_RETARD_DE_MOTIF_INCONNU = 0x80010010;
constexpr uint32_t CM_MODIFIER_PARAM_IMPORT_AUTO_VYX = 0x80010011;
constexpr uint32_t CM_MODIFIER_ALERTE_IMPORT_AUTO_VYX = 0x80010012;
constexpr uint32_t CM_MODIFIER_DATE_MISE_A_JOUR_SMS = 0x80010013;
constexpr uint32_t CM_MODIFIER_NOMINFOSETABLISSEMENT = 0x80020001;
constexpr uint32_t CM_MODIFIER_ADRESSEETABLISSEMENT = 0x80020002;
constexpr uint32_t CM_MODIFIER_CPETABLISSEMENT = 0x80020003;
constexpr uint32_t CM_MODIFIER_VILLEETABLISSEMENT = 0x80020004;
constexpr uint32_t CM_MODIFIER_ACADEMIEETABLISSEMENT = 0x80020005;
constexpr uint32_t CM_MODIFIER_DEPARTEMENTETABLISSEMENT = 0x80020006;
constexpr uint32_t CM_MODIFIER_TELSECRETARIAT = 0x80020007;
constexpr uint32_t CM_MODIFIER_TELSCOLARITE = 0x80020008;
constexpr uint32_t CM_MODIFIER_FAXETABLISSEMENT = 0x80020009;
constexpr uint32_t CM_MODIFIER_NUMEROETABLISSEMENT = 0x8002000A;
constexpr uint32_t CM_MODIFIER_EMAILETABLISSEMENT = 0x8002000B;
constexpr uint32_t CM_MODIFIER_ADRESSE_HTTP_ETABLISSEMENT = 0x8002000C;
constexpr uint32_t CM_MODIFIER_MINUTESPARPLACE = 0x80050000;
constexpr uint32_t CM_MODIFIER_PLACESPARHEURE = 0x80050001;
constexpr uint32_t CM_MODIFIER_HEURESPARJOUR = 0x80050002;
constexpr uint32_t CM_MODIFIER_PLACESPARJOUR = 0x80050003;
constexpr uint32_t CM_MODIFIER_JOURSPARSEMAINE = 0x80050004;
constexpr uint32_t CM_MODIFIER_PLACESPARSEMAINE = 0x80050005;
constexpr uint32_t CM_MODIFIER_PLACESPARSEMAINECOMPLETE = 0x80050006;
constexpr uint32_t CM_MODIFIER_PLACEDEMIJOURNEE = 0x80050007;
constexpr uint32_t CM_MODIFIER_GENREZENTILPARDEFAUT = 0x80060000;
constexpr uint32_t CM_MODIFIER_ECARTZENTILHAUT = 0x80060001;
constexpr uint32_t CM_MODIFIER_ECARTZENTILBAS = 0x80060002;
constexpr uint32_t CM_MODIFIER_AFFICHERMOYENNEGENERALE = 0x80060003;
constexpr uint32_t CM_MODIFIER_IMPMOYENNEGENERALE = 0x80060004;
constexpr uint32_t CM_MODIFIER_DJBRUTEBULLETIN = 0x80060008;
constexpr uint32_t CM_MODIFIER_ARRONDIGENERALBREVET = 0x80060009;
constexpr uint32_t CM_MODIFIER_NOMFICHIERDOS = 0x8006000A;
constexpr uint32_t CM_MODIFIER_PARAM_IMP_BULLETIN = 0x8006000B;
constexpr uint32_t CM_MODIFIER_ACTIVITE_FILIERE = 0x8006000E;
constexpr uint32_t CM_MODIFIER_ACTIVITE_ENTREPRISE = 0x8006000F;
constexpr uint32_t CM_MODIFIER_OPTION_COMPRESSION_FICHIER_DE_NOTES = 0x80060010;
constexpr uint32_t CM_MODIFIER_REGLEMENT_ABSENCE_AUTO = 0x80060011;
constexpr uint32_t CM_MODIFIER_DUREE_RETARD_DEFAUT = 0x80060012;
constexpr uint32_t CM_MODIFIER_AFFICHER_RESULTAT_REGROUPEMENT = 0x80060013;
constexpr uint32_t CM_MODIFIER_ACTIVITE_ENT = 0x80060014;
constexpr uint32_t CM_MODIFIER_VISIBILITE_APPELS_NON_FAITS = 0x80060015;
constexpr uint32_t CM_MODIFIER_NUMERO_COURRIER = 0x80060017;
constexpr uint32_t CM_MODIFIER_NOTATION_PAR_DEFAUT = 0x80060018;
constexpr uint32_t CM_MODIFIER_AUTORISATION_SUPP_ABSENCE_PROF = 0x80060019;
constexpr uint32_t CM_MODIFIER_UTILISATION_NOMENCLATURE_NOTANET = 0x8006001A;
constexpr uint32_t CM_MODIFIER_ACTIVITE_SMS = 0x8006001B;
constexpr uint32_t CM_MODIFIER_PARAM_AFFICHAGE_HISTORIQUE = 0x8006001C;

// ---------------------------------------------------------------- formes

// Un créneau quotidien de suspension des imports automatiques : 24 octets (Actif, 7 octets de
// bourrage, début et fin en heures du jour).
struct TCreneauSuspensionImport {
    bool Actif = false;
    double Debut = 0, Fin = 0;
    bool operator==(const TCreneauSuspensionImport&) const = default;
};

// Une plage de dates {Debut, Fin}.
struct TPlageDates {
    double Debut = 0, Fin = 0;
};

// ---------------------------------------------------------------- lecteurs (entrée courante)

std::string NomFichierBase();
double PremiereDate();
double DerniereDate();
double DateNotationDebut();
double DateNotationFin();
// indice 0 à 5 ; 0 hors bornes.
double TableauDate(int indice);
// Deux octets par jour, lundi d'abord : le matin, puis l'après-midi.
std::array<uint8_t, 14> DemiJournees();
// Un octet par jour, lundi 0 à dimanche 6.
std::array<uint8_t, 7> JoursOuvres();
std::string NomInfosEtablissement();
std::string AdresseEtablissement();
std::string CPEtablissement();
std::string VilleEtablissement();
std::string AcademieEtablissement();
std::string DepartementEtablissement();
std::string TelSecretariat();
std::string TelScolarite();
std::string FaxEtablissement();
std::string NumeroEtablissement();
std::string EmailEtablissement();
std::string AdresseHttpEtablissement();
std::string NomEtablissement();
std::array<int32_t, 5> ChoixPeriodes();
int32_t MinutesParPlace();
int32_t PlacesParHeure();
int32_t HeuresParJour();
// PlacesParJour() : basefile/EnteteBase.h.
int32_t JoursParSemaine();
int32_t PlacesParSemaine();
int32_t PlacesParSemaineComplete();
int32_t PlaceDemiJournee();
// semaine 1 à 52 : Vrai pour une semaine A.
bool Quinzaine(int semaine);
std::array<uint8_t, 624> EnTeteEtablissement();
// mode 1 ou 2.
TFonctionnalitesModeConsultation FonctionnalitesModeConsultation(int mode);
std::string AnneeScolaire();
std::array<uint8_t, 16> ParamAffichageHistorique();
// Les mêmes 16 octets lus : années des élèves, des classes, des professeurs (32 bits, petit-boutiste),
// puis dernière année seule, pas de graphes, noms des professeurs, nombre de classes (un octet chacun).
ParametresHistorique ParametresAffichageHistorique();
double DateFinSuspensionImport();
// n 1 ou 2.
TCreneauSuspensionImport CreneauSuspensionImport(int n);
// La date et l'heure de la dernière mise à jour des états des SMS envoyés, 0 jamais.
double DateMiseAJourSMS();
double DateGeneration();
double DateDernierEnregistrement();
uint32_t LettreTypeAbsenceDeMotifInconnu();
uint32_t LettreTypeRetardDeMotifInconnu();
uint32_t SMSTypeAbsenceDeMotifInconnu();
uint32_t SMSTypeRetardDeMotifInconnu();
// The last letter number given, kept in the base's header word: it goes no further than
// kDernierNumeroCourrier.
constexpr int32_t kDernierNumeroCourrier = 65535;
int32_t NumeroCourrier();
bool UtilisationNomenclatureNotanet();

// Options de la base chargée.
int32_t PremierJourSemaine(); // 1 dimanche ... 7 samedi
int32_t DureeHeure();
bool GeleParametreGrille();
uint8_t GenreZentilParDefaut();
int32_t EcartZentilHaut();
int32_t EcartZentilBas();
bool ReglementAbsenceAuto();
int32_t DureeRetardDefaut();
bool AfficherMoyenneGenerale();
bool ImpMoyenneGenerale();
bool DJBruteBulletin();
bool ActiviteFiliere();
bool ArrondiGeneralBrevet();
bool NomFichierDos();
bool OptionCompressionFichierDeNotes();
uint8_t NotationParDefaut();
uint8_t TypeNotationParDefaut();
bool ActiviteEntreprise();
// Le service SMS de la base : éteint pour une base neuve comme pour une base d'avant lui.
bool ActiviteSMS();
bool ActiviteEnt();
bool AfficherResultatRegroupement();
bool VisibiliteAppelsNonFaits();
bool AutorisationSuppAbsenceProf();
// Le mode des services : 2 pour toute base ; à 1, l'écran des données des élèves n'offre pas leurs
// services.
int32_t ModeServices();
// Les réglages d'impression ont aussi un ParamImpBulletin global : un autre nom garde les deux visibles ensemble.
BlocImpressionBulletin ParametreImpBulletin();
BlocImportAuto ParamImportAutoVyx();
uint16_t AlerteImportAutoVyx();
// ParamServiceParDefaut : tables/services/TvlService.h.
std::array<uint8_t, 12> RubriquesAutorisationsProfDepliees();

// Écritures directes, sans commande ni crochet : pour les valeurs par défaut et pour ceux qui
// tiennent déjà le crochet. Celles de l'en-tête sont refusées (Faux) en consultation avant d'être
// touchées ; le dépli des rubriques, une façon de regarder, ne l'est jamais.
bool FixerPremierJourSemaine(int32_t jour);
bool FixerDureeHeure(int32_t minutes);
bool FixerGeleParametreGrille(bool gele);
bool FixerTypeNotationParDefaut(uint8_t genre);
void FixerRubriquesAutorisationsProfDepliees(const std::array<uint8_t, 12>& rubriques);
// Les options au démarrage du programme, avant toute base.
void OptionsDemarrage();
// Les options que les valeurs par défaut d'une base leur donnent, avec le numéro du dernier
// courrier et la nomenclature de l'examen de la base courante.
void OptionsParDefaut();

// ---------------------------------------------------------------- modificateurs journalisés

// Dans leur espace : la table des établissements a un modificateur de même nom.
namespace parametres {

bool ModifierPremiereDate(double date);
bool ModifierNomEtablissement(const std::string& nom);
bool ModifierDemiJourneesEtablissement(const std::array<uint8_t, 14>& demiJournees);
bool ModifierAnneeScolaire(const std::string& libelle);
bool ModifierJoursOuvres(const std::array<uint8_t, 7>& jours);
// ModifierDateNotationDebut, ModifierDateNotationFin : tables/structure/CalendrierPeriodes.h.
bool ModifierTableauDate(int indice, double date);
bool ModifierDateFinSuspensionImport(double date);
bool ModifierCreneauSuspensionImport(const TCreneauSuspensionImport& creneau, int n);
// Le modèle par son ident ; 0 pour aucun.
bool ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t lettreType);
bool ModifierLettreTypeRetardDeMotifInconnu(uint32_t lettreType);
bool ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t smsType);
bool ModifierSMSTypeRetardDeMotifInconnu(uint32_t smsType);
bool ModifierParamImportAutoVyx(const BlocImportAuto& bloc);
bool ModifierAlerteImportAutoVyx(uint16_t alerte);
bool ModifierNomInfosEtablissement(const std::string& texte);
bool ModifierAdresseEtablissement(const std::string& texte);
bool ModifierCPEtablissement(const std::string& texte);
bool ModifierVilleEtablissement(const std::string& texte);
bool ModifierAcademieEtablissement(const std::string& texte);
bool ModifierDepartementEtablissement(const std::string& texte);
bool ModifierTelSecretariat(const std::string& texte);
bool ModifierTelScolarite(const std::string& texte);
bool ModifierFaxEtablissement(const std::string& texte);
bool ModifierNumeroEtablissement(const std::string& texte);
bool ModifierEmailEtablissement(const std::string& texte);
bool ModifierAdresseHttpEtablissement(const std::string& texte);
bool ModifierMinutesParPlace(int32_t valeur);
bool ModifierPlacesParHeure(int32_t valeur);
bool ModifierHeuresParJour(int32_t valeur);
bool ModifierPlacesParJour(int32_t valeur);
bool ModifierJoursParSemaine(int32_t valeur);
bool ModifierPlacesParSemaine(int32_t valeur);
bool ModifierPlacesParSemaineComplete(int32_t valeur);
bool ModifierPlaceDemiJournee(int32_t valeur);
// Le mode 1 ou 2, les écarts de 1 à 40 quarts de point : hors de là, Faux et rien d'écrit.
bool ModifierGenreZentilParDefaut(uint8_t genre);
bool ModifierEcartZentilHaut(int32_t ecart);
bool ModifierEcartZentilBas(int32_t ecart);
bool ModifierAfficherMoyenneGenerale(bool valeur);
bool ModifierImpMoyenneGenerale(bool valeur);
bool ModifierDJBruteBulletin(bool valeur);
bool ModifierArrondiGeneralBrevet(bool valeur);
// Le genre d'arrondi des points du brevet, 1 au demi-point ou 2 au point supérieur, sous la même
// commande : hors de là, Faux et rien d'écrit.
bool ModifierArrondiBrevet(uint8_t genre);
bool ModifierNomFichierDos(bool valeur);
bool ModifierParamImpBulletin(const BlocImpressionBulletin& bloc);
bool ModifierActiviteFiliere(bool valeur);
bool ModifierActiviteEntreprise(bool valeur);
bool ModifierActiviteSMS(bool valeur);
bool ModifierDateMiseAJourSMS(double date);
bool ModifierOptionCompressionFichierDeNotes(bool valeur);
bool ModifierReglementAbsenceAuto(bool valeur);
bool ModifierDureeRetardDefaut(int32_t minutes);
bool ModifierAfficherResultatRegroupement(bool valeur);
bool ModifierActiviteEnt(bool valeur);
bool ModifierVisibiliteAppelsNonFaits(bool valeur);
bool ModifierNumeroCourrier(int32_t numero);
// The letter counter raised by one and read inside the same bracket, so that two stations never
// get one number; 0 when the change is refused or the counter is at its end.
int32_t TirerNumeroCourrier();
bool ModifierNotationParDefaut(uint8_t notation);
bool ModifierAutorisationSuppAbsenceProf(bool valeur);
bool ModifierUtilisationNomenclatureNotanet(bool valeur);
// Les 16 octets de l'historique écrits d'un coup, sous une commande : un autre poste les relit tous.
bool ModifierParametresAffichageHistorique(const ParametresHistorique& p);

} // namespace parametres

// Vrai quand PremiereDate < date <= OrigineGrille + 363 : la date est écrite sans commande ni
// crochet (l'appelant tient le crochet) et les périodes la suivent sans journal. Sinon rien, et
// rien non plus en consultation.
bool ModifierDerniereDate(double date);

// L'ordre qui porte la dernière date d'un poste à l'autre : écrite dans le crochet, sans contrôle
// ni recalcul des périodes.
class TOrdreModifierDerniereDateAnneeScolaire : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierDerniereDateAnneeScolaire)
public:
    explicit TOrdreModifierDerniereDateAnneeScolaire(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreModifierDerniereDateAnneeScolaire(double derniereDate);
    TErreur* Executer() override;
};

// Le module : l'ordre déclaré sérialisable, les options du démarrage.
void InitialiserBlocsParametres();
void FinaliserBlocsParametres();

} // namespace tvl
