#pragma once
// Sending a batch prepared for pupils' families, teachers, staff, guardians and internship
// supervisors to the SMS service and archiving the outcome: an SMS the service did not accept
// leaves no record.
#include <cstdint>
#include <string>

#include "communication/sms/GestionSMS.h"
#include "tables/communication/PreparationSMS.h"

namespace tvl {

// The header of every request from this installation and the current base.
TypeEnteteSMS EnteteSMSCourante();

// Sends a copy of the batch. On success the statuses are written back and the count of SMS sent is
// shown. On failure the records of the SMS that did not leave are deleted; those of the requests
// the service accepted before stay, written back as sent.
bool EnvoyerEtArchiverSMS(uint32_t nombre, const TTableauSMS& tableau);
} // namespace tvl
