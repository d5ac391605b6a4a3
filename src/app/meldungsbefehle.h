// Commands of the club entry list: withdrawals, rejections, corrections,
// swim-off corrections, qualifying-time proof and deleting rejections.
#pragma once

namespace wellar {

class TForm1;

void registriereMeldungsBefehle(TForm1& fenster);

} // namespace wellar
