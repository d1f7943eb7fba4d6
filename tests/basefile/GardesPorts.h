#pragma once
// Every port and seam that the base-file tests replace, kept as the modules' start left them and
// put back when the fixture that holds this goes: a test that resets a port to its empty value
// would otherwise take from the later tests what the tables and the base file installed at start.
#include "GardeCrochet.h"
#include "basefile/ArchivesBase.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EditionsPourDonnees.h"
#include "basefile/EnteteBase.h"
#include "basefile/NettoyageBase.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/services/CrochetsServices.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/FichierBasePourTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"

namespace essai {

struct GardesPortsBase {
    GardeCrochet<tvl::ControlesPourDonnees> controles{tvl::ControlesDonnees};
    GardeCrochet<tvl::CoquillePourDonnees> coquille{tvl::CoquilleDonnees};
    GardeCrochet<tvl::FichierBasePourDonnees> fichier{tvl::FichierBaseDonnees};
    GardeCrochet<tvl::FichierBasePourTables> fichierTables{tvl::FichierBaseTables};
    GardeCrochet<tvl::TablesPourDonnees> tables{tvl::TablesDonnees};
    GardeCrochet<tvl::RythmeAttente> rythme{tvl::RythmeAttenteReseau};
    GardeCrochet<tvl::AdministrationPourDonnees> administration{tvl::AdministrationDonnees};
    GardeCrochet<tvl::DialoguesPourDonnees> dialogues{tvl::DialoguesDonnees};
    GardeCrochet<tvl::NotesPourDonnees> notes{tvl::NotesDonnees};
    GardeCrochet<tvl::ResultatsPourDonnees> resultats{tvl::ResultatsDonnees};
    GardeCrochet<tvl::VieScolairePourDonnees> vieScolaire{tvl::VieScolaireDonnees};
    GardeCrochet<tvl::EditionsPourDonnees> editions{tvl::EditionsDonnees};
    GardeCrochet<tvl::OuverturePourChargement> chargement{tvl::OuvertureChargement};
    GardeCrochet<tvl::OuverturePourEcriture> ecriture{tvl::OuvertureEcriture};
    GardeCrochet<decltype(tvl::HorlogeBase)> horloge{tvl::HorlogeBase};
    GardeCrochet<decltype(tvl::ReseauTables)> reseauTables{tvl::ReseauTables};
    GardeCrochet<tvl::OptionsNettoyage> nettoyage{tvl::OptionsNettoyageBase};
    GardeCrochet<tvl::TravailArchive> archivage{tvl::TravailArchivage};
    // what the tables subscribed to the records' events at their start
    GardeCrochet<tvl::TEvenementsEnregistrements> evenements{tvl::EvenementsEnregistrements};
};

} // namespace essai
