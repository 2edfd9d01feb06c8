#pragma once

// Tables of the "sflow" source that field translation reads. They are declared here and hold no
// rows yet: sflow.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::sflow {

// Read by the translation kind "sflow_as_path_segment_type".
extern const CodeTable AsPathSegmentType;
// Read by the translation kind "sflow_header_protocol".
extern const CodeTable HeaderProto;
// Read by the translation kind "sflow_host_machine_type".
extern const CodeTable HostMachineType;
// Read by the translation kind "sflow_if_direction".
extern const CodeTable IfDirection;
// Read by the translation kinds "sflow_counter_source_id_type", "sflow_ruzu_source_id_type".
extern const CodeTable SourceIDType;
// Read by the translation kind "sflow_tcp_packet_direction".
extern const CodeTable TCPPacketDir;
// Read by the translation kind "sflow_host_os_name". The reader takes both columns.
extern const Detail HostOsName;
// Read by the translation kind "sflow_if_status".
extern const CodeTable IfStatus;

}  // namespace ostrel::decoder::enums::sflow
