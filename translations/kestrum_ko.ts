<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a11y_agent_active_switch">
        <source>Active: %1</source>
        <extracomment>%1: the agent&apos;s name</extracomment>
        <translation>활성: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_agent_picture">
        <source>Agent picture</source>
        <translation>에이전트 사진</translation>
    </message>
    <message id="a11y_canvas_content">
        <source>Canvas content</source>
        <translation>캔버스 내용</translation>
    </message>
    <message id="a11y_canvas_text">
        <source>Canvas text</source>
        <translation>캔버스 텍스트</translation>
    </message>
    <message id="a11y_chat_mode">
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message id="a11y_citation">
        <source>Source %1</source>
        <extracomment>%1: the citation&apos;s number in the answer</extracomment>
        <translation>출처 %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_clear_text">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="a11y_code_digit">
        <source>Digit %1 of %2</source>
        <extracomment>%1: the box&apos;s place, from 1; %2: how many digits the code has</extracomment>
        <translation>%2자리 중 %1번째</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="a11y_collapse_folder">
        <source>Collapse %1</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>%1 접기</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_copy_agent">
        <source>Copy agent</source>
        <translation>에이전트 복사</translation>
    </message>
    <message id="a11y_copy_of_answer">
        <source>The whole answer</source>
        <extracomment>Told after &quot;Copy&quot; under an answer: what it copies</extracomment>
        <translation>답변 전체</translation>
    </message>
    <message id="a11y_copy_of_code">
        <source>This code block</source>
        <extracomment>Told after &quot;Copy&quot; on a code block of an answer: what it copies</extracomment>
        <translation>이 코드 블록</translation>
    </message>
    <message id="a11y_enhance_prompt">
        <source>Enhance prompt</source>
        <translation>프롬프트 개선</translation>
    </message>
    <message id="a11y_expand_folder">
        <source>Expand %1</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>%1 펼치기</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_file_chooser_name">
        <source>File name</source>
        <extracomment>The name field of the app&apos;s own save dialog, which shows no label</extracomment>
        <translation>파일 이름</translation>
    </message>
    <message id="a11y_inline_code">
        <source>Inline code</source>
        <translation>인라인 코드</translation>
    </message>
    <message id="a11y_insert_into_canvas">
        <source>Insert into canvas</source>
        <translation>캔버스에 삽입</translation>
    </message>
    <message id="a11y_more_actions">
        <source>More actions</source>
        <translation>더 보기</translation>
    </message>
    <message id="a11y_more_actions_for">
        <source>More actions for %1</source>
        <extracomment>%1: the name of the item whose actions open</extracomment>
        <translation>%1 더 보기</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_more_info">
        <source>More information</source>
        <translation>자세히 보기</translation>
    </message>
    <message id="a11y_next_month">
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message id="a11y_next_page">
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message id="a11y_next_year">
        <source>Next year</source>
        <translation>다음 연도</translation>
    </message>
    <message id="a11y_page_count">
        <source>%1 pages</source>
        <extracomment>%1: how many pages the document has</extracomment>
        <translation>%1페이지</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="a11y_previous_month">
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message id="a11y_previous_page">
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message id="a11y_previous_year">
        <source>Previous year</source>
        <translation>이전 연도</translation>
    </message>
    <message id="a11y_prompt_field">
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message id="a11y_quote">
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message id="a11y_redo">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="a11y_refresh">
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message id="a11y_remove_item">
        <source>Remove %1</source>
        <extracomment>%1: the word or entry a close mark removes</extracomment>
        <translation>%1 삭제</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_resize_panel">
        <source>Resize panel</source>
        <translation>패널 크기 조절</translation>
    </message>
    <message id="a11y_search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="a11y_select_all">
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message id="a11y_send_prompt">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="a11y_settings_for">
        <source>Settings for %1</source>
        <extracomment>%1: the name of the connector whose settings open</extracomment>
        <translation>%1 설정</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_stop_answer">
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message id="a11y_undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="a11y_using_ai_for">
        <source>Using AI: %1</source>
        <extracomment>%1: the member&apos;s name</extracomment>
        <translation>AI 사용: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_voice_input">
        <source>Voice input</source>
        <translation>음성 입력</translation>
    </message>
    <message id="access_organization">
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message id="access_restricted">
        <source>Restricted</source>
        <translation>제한됨</translation>
    </message>
    <message id="action_ai_insights_inquiry">
        <source>AI Insights &amp; Inquiry</source>
        <translation>AI 인사이트 및 문의</translation>
    </message>
    <message id="action_build_ai_knowledge">
        <source>Build AI Knowledge</source>
        <translation>AI 지식 구축</translation>
    </message>
    <message id="action_build_knowledge_base">
        <source>Build Team Knowledge Base</source>
        <translation>팀 지식 베이스 구축</translation>
    </message>
    <message id="action_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="action_copy_link">
        <source>Copy link</source>
        <translation>링크 복사</translation>
    </message>
    <message id="action_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="action_editor">
        <source>Editor</source>
        <translation>편집 권한</translation>
    </message>
    <message id="action_manage_members">
        <source>Manage workspace members</source>
        <translation>워크스페이스 멤버 관리</translation>
    </message>
    <message id="action_retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="action_upload">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="action_upload_folder">
        <source>Upload folder</source>
        <translation>폴더 업로드</translation>
    </message>
    <message id="action_viewer">
        <source>Viewer</source>
        <translation>보기 권한</translation>
    </message>
    <message id="activity_type_chat_completion">
        <source>Chat completion</source>
        <translation>채팅 응답 생성</translation>
    </message>
    <message id="activity_type_rag_processing">
        <source>RAG processing</source>
        <translation>RAG 처리</translation>
    </message>
    <message id="addMembersTitle">
        <source>Add members</source>
        <translation>멤버 추가</translation>
    </message>
    <message id="add_sample_files">
        <source>Add sample files</source>
        <translation>샘플 파일 추가</translation>
    </message>
    <message id="agent_detail_advanced_empty">
        <source>No advanced settings configured</source>
        <translation>설정된 고급 설정이 없습니다</translation>
    </message>
    <message id="agent_detail_btn_edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="agent_detail_btn_start_chat">
        <source>Start chat</source>
        <translation>채팅 시작</translation>
    </message>
    <message id="agent_detail_label_ai_model">
        <source>AI Model</source>
        <translation>AI 모델</translation>
    </message>
    <message id="agent_detail_label_available_tools">
        <source>Available tools</source>
        <translation>사용 가능한 도구</translation>
    </message>
    <message id="agent_detail_label_blocked_words">
        <source>Blocked words</source>
        <translation>차단 단어</translation>
    </message>
    <message id="agent_detail_label_denied_topics">
        <source>Denied topics</source>
        <translation>금지 주제</translation>
    </message>
    <message id="agent_detail_label_memory_personalization">
        <source>Memory &amp; Personalization</source>
        <translation>메모리 및 개인화</translation>
    </message>
    <message id="agent_detail_label_override_protection">
        <source>Instruction Override Protection</source>
        <translation>지시 재정의 방지</translation>
    </message>
    <message id="agent_detail_label_reference_documents">
        <source>Reference documents</source>
        <translation>참고 문서</translation>
    </message>
    <message id="agent_detail_label_role_instruction">
        <source>Role &amp; Instruction</source>
        <translation>역할 및 지시사항</translation>
    </message>
    <message id="agent_detail_label_status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="agent_detail_settings_advanced">
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message id="agent_detail_settings_general">
        <source>General settings</source>
        <translation>일반 설정</translation>
    </message>
    <message id="agent_detail_tab_settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="agent_detail_tab_share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="agent_detail_tooltip_reference_documents">
        <source>Documents the agent uses as its knowledge source</source>
        <translation>에이전트가 지식 소스로 사용하는 문서</translation>
    </message>
    <message id="agent_detail_value_reference_documents_connected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="agent_detail_value_reference_documents_empty">
        <source>No reference documents</source>
        <translation>참고 문서 없음</translation>
    </message>
    <message id="agent_detail_value_role_instruction_empty">
        <source>No instructions set</source>
        <translation>설정된 지시사항 없음</translation>
    </message>
    <message id="agent_filter_button_apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="agent_filter_button_reset">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="agent_filter_role">
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message id="agent_filter_role_all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="agent_filter_role_member">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="agent_filter_role_owner">
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message id="agent_filter_sort">
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message id="agent_filter_sort_a_to_z">
        <source>A to Z</source>
        <translation>A → Z</translation>
    </message>
    <message id="agent_filter_sort_by">
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message id="agent_filter_sort_date_created">
        <source>Date Created</source>
        <translation>생성일</translation>
    </message>
    <message id="agent_filter_sort_direction">
        <source>Sort direction</source>
        <translation>정렬 방향</translation>
    </message>
    <message id="agent_filter_sort_name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="agent_filter_sort_name_az">
        <source>Name A → Z</source>
        <translation>이름 A → Z</translation>
    </message>
    <message id="agent_filter_sort_name_za">
        <source>Name Z → A</source>
        <translation>이름 Z → A</translation>
    </message>
    <message id="agent_filter_sort_newest">
        <source>Newest</source>
        <translation>최신순</translation>
    </message>
    <message id="agent_filter_sort_oldest">
        <source>Oldest</source>
        <translation>오래된순</translation>
    </message>
    <message id="agent_filter_sort_recently_created">
        <source>Recently Created</source>
        <translation>최근 생성순</translation>
    </message>
    <message id="agent_filter_sort_recently_updated">
        <source>Recently Updated</source>
        <translation>최근 업데이트순</translation>
    </message>
    <message id="agent_filter_sort_z_to_a">
        <source>Z to A</source>
        <translation>Z → A</translation>
    </message>
    <message id="agent_filter_status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="agent_filter_status_active">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="agent_filter_status_all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="agent_filter_status_archived">
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
    <message id="agent_filter_status_inactive">
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message id="agent_filter_title">
        <source>Filter Agents</source>
        <translation>에이전트 필터</translation>
    </message>
    <message id="agent_fine_tune_badge_balanced">
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message id="agent_fine_tune_badge_creative">
        <source>Creative</source>
        <translation>창의</translation>
    </message>
    <message id="agent_fine_tune_badge_deterministic">
        <source>Deterministic</source>
        <translation>결정적</translation>
    </message>
    <message id="agent_fine_tune_custom_value">
        <source>Custom value: %1</source>
        <translation>사용자 지정 값: %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="agent_fine_tune_label_creative">
        <source>Creative</source>
        <translation>창의</translation>
    </message>
    <message id="agent_fine_tune_label_deterministic">
        <source>Deterministic</source>
        <translation>결정적</translation>
    </message>
    <message id="agent_form_advanced_features_desc">
        <source>Capabilities the agent can use during a conversation</source>
        <translation>에이전트가 대화 중에 사용할 수 있는 기능</translation>
    </message>
    <message id="agent_form_advanced_features_title">
        <source>Features &amp; Tools</source>
        <translation>기능 및 도구</translation>
    </message>
    <message id="agent_form_advanced_memory_desc">
        <source>Remember users and personalize responses over time</source>
        <translation>사용자를 기억하고 시간이 지남에 따라 응답을 개인화</translation>
    </message>
    <message id="agent_form_advanced_safety_desc">
        <source>Content filters, blocked words, privacy protection</source>
        <translation>콘텐츠 필터, 차단 단어, 개인정보 보호</translation>
    </message>
    <message id="agent_form_advanced_safety_title">
        <source>Safety &amp; Restrictions</source>
        <translation>안전 및 제한</translation>
    </message>
    <message id="agent_form_advanced_settings_title">
        <source>Advanced Settings (Optional)</source>
        <translation>고급 설정 (선택사항)</translation>
    </message>
    <message id="agent_form_ai_model_description">
        <source>Choose the AI model that powers this agent.</source>
        <translation>이 에이전트를 구동할 AI 모델을 선택하세요.</translation>
    </message>
    <message id="agent_form_avatar_ai_themes">
        <source>AI THEMES</source>
        <translation>AI 테마</translation>
    </message>
    <message id="agent_form_avatar_choose_file">
        <source>Choose file</source>
        <translation>파일 선택</translation>
    </message>
    <message id="agent_form_avatar_file_types">
        <source>JPG, PNG, WebP · Max 5MB</source>
        <translation>JPG, PNG, WebP · 최대 5MB</translation>
    </message>
    <message id="agent_form_avatar_remove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="agent_form_avatar_upload_photo">
        <source>UPLOAD PHOTO</source>
        <translation>사진 업로드</translation>
    </message>
    <message id="agent_form_btn_add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="agent_form_btn_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="agent_form_btn_select_connector">
        <source>Select connector</source>
        <translation>커넥터 선택</translation>
    </message>
    <message id="agent_form_document_retrieval_connect_to_sources">
        <source>Connect to Sources</source>
        <translation>소스 연결</translation>
    </message>
    <message id="agent_form_document_retrieval_connect_to_sources_desc">
        <source>Link knowledge files and connected apps as the agent&apos;s sources.</source>
        <translation>지식 파일과 연결된 앱을 에이전트의 소스로 연결합니다.</translation>
    </message>
    <message id="agent_form_document_retrieval_grounded_in_facts">
        <source>Grounded in Facts</source>
        <translation>사실 기반 답변</translation>
    </message>
    <message id="agent_form_document_retrieval_grounded_in_facts_desc">
        <source>Answers are based on your documents, not on guesses.</source>
        <translation>추측이 아닌 문서를 기반으로 답변합니다.</translation>
    </message>
    <message id="agent_form_document_retrieval_transparent_citation">
        <source>Transparent Citations</source>
        <translation>투명한 인용</translation>
    </message>
    <message id="agent_form_document_retrieval_transparent_citation_desc">
        <source>Every answer cites the documents it used.</source>
        <translation>모든 답변에 사용한 문서를 인용합니다.</translation>
    </message>
    <message id="agent_form_enable_doc_retrieval">
        <source>Enable Document Retrieval</source>
        <translation>문서 검색 사용</translation>
    </message>
    <message id="agent_form_enable_doc_retrieval_desc">
        <source>Let the agent search your documents before it answers.</source>
        <translation>에이전트가 답변하기 전에 문서를 검색하도록 합니다.</translation>
    </message>
    <message id="agent_form_field_desc_description">
        <source>Shown on the agent card. Describe what it helps with in one sentence.</source>
        <translation>에이전트 카드에 표시됩니다. 어떤 도움을 제공하는지 한 문장으로 설명하세요.</translation>
    </message>
    <message id="agent_form_field_desc_hint">
        <source>e.g. Answers questions about HR policies, hiring processes, and employment regulations</source>
        <translation>예: HR 정책, 채용 절차 및 고용 규정에 관한 질문에 답변합니다.</translation>
    </message>
    <message id="agent_form_field_desc_label">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="agent_form_field_desc_max_error">
        <source>Description cannot exceed 300 characters</source>
        <translation>설명은 300자를 초과할 수 없습니다</translation>
    </message>
    <message id="agent_form_field_instructions_hint">
        <source>Describe the agent&apos;s role, tone, what to do, and what to avoid. Keep it brief — Varnhold AI will fill in the details..</source>
        <translation>에이전트의 역할, 어조, 해야 할 일, 그리고 피해야 할 일을 간략하게 설명하세요. Varnhold AI가 세부 정보를 채워 넣을 것입니다...</translation>
    </message>
    <message id="agent_form_field_name_description">
        <source>Use a clear name so teammates instantly understand the purpose.</source>
        <translation>팀원이 목적을 바로 이해할 수 있도록 명확한 이름을 사용하세요.</translation>
    </message>
    <message id="agent_form_field_name_hint">
        <source>e.g. Customer Support Agent, HR Assistant</source>
        <translation>예: 고객 지원 에이전트, HR 어시스턴트</translation>
    </message>
    <message id="agent_form_field_name_label">
        <source>Agent Name</source>
        <translation>에이전트 이름</translation>
    </message>
    <message id="agent_form_field_name_max_error">
        <source>Agent name cannot exceed 80 characters</source>
        <translation>에이전트 이름은 80자를 초과할 수 없습니다</translation>
    </message>
    <message id="agent_form_fine_tune_description">
        <source>Adjust how deterministic or creative the responses are.</source>
        <translation>응답을 얼마나 결정적으로 또는 창의적으로 할지 조정합니다.</translation>
    </message>
    <message id="agent_form_guardrail_blocked_keywords_desc">
        <source>Block messages that contain these keywords.</source>
        <translation>이 키워드가 포함된 메시지를 차단합니다.</translation>
    </message>
    <message id="agent_form_guardrail_blocked_keywords_title">
        <source>Blocked Keywords</source>
        <translation>차단 키워드</translation>
    </message>
    <message id="agent_form_guardrail_custom_rules_desc">
        <source>Add your own rules for how the agent must behave.</source>
        <translation>에이전트가 따라야 할 규칙을 직접 추가하세요.</translation>
    </message>
    <message id="agent_form_guardrail_custom_rules_title">
        <source>Custom Rules</source>
        <translation>사용자 지정 규칙</translation>
    </message>
    <message id="agent_form_guardrail_denied_topics_desc">
        <source>Topics the agent must refuse to discuss.</source>
        <translation>에이전트가 논의를 거부해야 하는 주제입니다.</translation>
    </message>
    <message id="agent_form_guardrail_denied_topics_title">
        <source>Denied Topics</source>
        <translation>금지 주제</translation>
    </message>
    <message id="agent_form_guardrail_keyword_hint">
        <source>Type a keyword and press enter</source>
        <translation>키워드를 입력하고 Enter를 누르세요</translation>
    </message>
    <message id="agent_form_guardrail_max_input_label">
        <source>Max User Input Length</source>
        <translation>최대 사용자 입력 길이</translation>
    </message>
    <message id="agent_form_guardrail_pii_desc">
        <source>Detect and protect personal data in messages.</source>
        <translation>메시지에 포함된 개인정보를 감지하고 보호합니다.</translation>
    </message>
    <message id="agent_form_guardrail_pii_label">
        <source>Personal Data (PII)</source>
        <translation>개인정보(PII)</translation>
    </message>
    <message id="agent_form_guardrail_prompt_injection_desc">
        <source>Detect and block attempts to override agent instructions.</source>
        <translation>에이전트 명령을 재정의하려는 시도를 감지하고 차단합니다.</translation>
    </message>
    <message id="agent_form_guardrail_prompt_injection_title">
        <source>Prompt Injection Protection</source>
        <translation>프롬프트 인젝션 방지</translation>
    </message>
    <message id="agent_form_guardrail_rule_hint">
        <source>e.g. Always answer in a formal tone</source>
        <translation>예: 항상 격식 있는 어조로 답변하세요</translation>
    </message>
    <message id="agent_form_guardrail_topic_desc_hint">
        <source>Describe the topic to deny</source>
        <translation>금지할 주제를 설명하세요</translation>
    </message>
    <message id="agent_form_guardrail_topic_name_hint">
        <source>Topic name</source>
        <translation>주제 이름</translation>
    </message>
    <message id="agent_form_header_edit">
        <source>Edit agent</source>
        <translation>에이전트 편집</translation>
    </message>
    <message id="agent_form_header_new">
        <source>New agent</source>
        <translation>새 에이전트</translation>
    </message>
    <message id="agent_form_label_ai_model">
        <source>Select Model</source>
        <translation>모델 선택</translation>
    </message>
    <message id="agent_form_label_fine_tune">
        <source>Fine-tune</source>
        <translation>미세 조정</translation>
    </message>
    <message id="agent_form_label_max_response_length">
        <source>Max Response Length</source>
        <translation>최대 응답 길이</translation>
    </message>
    <message id="agent_form_label_response_style">
        <source>Response Style</source>
        <translation>응답 스타일</translation>
    </message>
    <message id="agent_form_max_length_description">
        <source>Set the maximum length of each response.</source>
        <translation>각 응답의 최대 길이를 설정합니다.</translation>
    </message>
    <message id="agent_form_model_placeholder">
        <source>Select a model</source>
        <translation>모델을 선택하세요</translation>
    </message>
    <message id="agent_form_model_sheet_title">
        <source>Select Model</source>
        <translation>모델 선택</translation>
    </message>
    <message id="agent_form_quick_templates_label">
        <source>Try these templates</source>
        <translation>다음 템플릿을 사용해 보세요</translation>
    </message>
    <message id="agent_form_quick_templates_select_label">
        <source>Select Templates</source>
        <translation>템플릿 선택</translation>
    </message>
    <message id="agent_form_reference_docs_drag_hint">
        <source>Drag and drop files here, or select them from Drive</source>
        <translation>여기에 파일을 끌어다 놓거나 드라이브에서 선택하세요</translation>
    </message>
    <message id="agent_form_response_style_description">
        <source>Choosing a style automatically sets the response length.</source>
        <translation>스타일을 선택하면 응답 길이가 자동으로 설정됩니다.</translation>
    </message>
    <message id="agent_form_section_ai_brain">
        <source>AI Model &amp; Response Style</source>
        <translation>AI 모델 및 응답 스타일</translation>
    </message>
    <message id="agent_form_section_ai_brain_subtitle">
        <source>Choose a model, tone, and response length.</source>
        <translation>모델, 어조, 응답 길이를 선택하세요.</translation>
    </message>
    <message id="agent_form_section_doc_retrieval">
        <source>Document Retrieval</source>
        <translation>문서 검색</translation>
    </message>
    <message id="agent_form_section_doc_retrieval_desc">
        <source>Ground answers in your documents.</source>
        <translation>문서를 기반으로 답변합니다.</translation>
    </message>
    <message id="agent_form_section_enable_guardrails">
        <source>Enable Guardrails</source>
        <translation>가드레일 사용</translation>
    </message>
    <message id="agent_form_section_enable_guardrails_description">
        <source>Turn on safety rules for this agent.</source>
        <translation>이 에이전트에 안전 규칙을 적용합니다.</translation>
    </message>
    <message id="agent_form_section_guardrails">
        <source>Guardrails</source>
        <translation>가드레일</translation>
    </message>
    <message id="agent_form_section_guardrails_subtitle">
        <source>Set safety rules for what the agent may say.</source>
        <translation>에이전트가 말할 수 있는 내용에 대한 안전 규칙을 설정하세요.</translation>
    </message>
    <message id="agent_form_section_identity">
        <source>Agent Identity</source>
        <translation>에이전트 정보</translation>
    </message>
    <message id="agent_form_section_identity_subtitle">
        <source>Give your agent a name, avatar, and clear purpose</source>
        <translation>에이전트의 이름, 아바타, 명확한 목적을 정하세요</translation>
    </message>
    <message id="agent_form_section_instructions">
        <source>Role &amp; Behavior</source>
        <translation>역할 및 행동</translation>
    </message>
    <message id="agent_form_section_instructions_subtitle">
        <source>Define how your agent speaks and acts.</source>
        <translation>에이전트의 말투와 행동 방식을 정의하세요.</translation>
    </message>
    <message id="agent_form_section_reference_docs">
        <source>Reference Documents</source>
        <translation>참고 문서</translation>
    </message>
    <message id="agent_form_section_reference_docs_subtitle">
        <source>Add documents the agent can use as its knowledge.</source>
        <translation>에이전트가 지식으로 사용할 문서를 추가하세요.</translation>
    </message>
    <message id="agent_form_section_reference_docs_tooltip">
        <source>The agent answers from these documents.</source>
        <translation>에이전트는 이 문서를 기반으로 답변합니다.</translation>
    </message>
    <message id="agent_form_section_tools">
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message id="agent_form_section_tools_subtitle">
        <source>Choose the tools the agent can use.</source>
        <translation>에이전트가 사용할 수 있는 도구를 선택하세요.</translation>
    </message>
    <message id="agent_form_section_user_intelligence">
        <source>User Intelligence</source>
        <translation>사용자 인텔리전스</translation>
    </message>
    <message id="agent_form_section_user_intelligence_desc">
        <source>Remember users and personalize responses over time</source>
        <translation>사용자를 기억하고 시간이 지남에 따라 응답을 개인화</translation>
    </message>
    <message id="agent_form_toast_create_failed">
        <source>Failed to create agent</source>
        <translation>에이전트 생성에 실패했습니다</translation>
    </message>
    <message id="agent_form_toast_created">
        <source>Agent created successfully</source>
        <translation>에이전트가 생성되었습니다</translation>
    </message>
    <message id="agent_form_toast_delete_failed">
        <source>Failed to delete agent</source>
        <translation>에이전트 삭제에 실패했습니다</translation>
    </message>
    <message id="agent_form_toast_detail_failed">
        <source>Failed to load agent details</source>
        <translation>에이전트 상세 정보를 불러오지 못했습니다</translation>
    </message>
    <message id="agent_form_toast_update_failed">
        <source>Failed to update agent</source>
        <translation>에이전트 수정에 실패했습니다</translation>
    </message>
    <message id="agent_form_toast_updated">
        <source>Agent updated successfully</source>
        <translation>에이전트가 업데이트되었습니다</translation>
    </message>
    <message id="agent_form_tool_canvas_creation_desc">
        <source>Generates downloadable documents,
code files, and spreadsheets during aconversation</source>
        <translation>문서, 코드 파일, 스프레드시트를 캔버스 아티팩트로 생성합니다.</translation>
    </message>
    <message id="agent_form_tool_data_analysis_desc">
        <source>Analyzes CSV and Excel files to
generate charts and statistical
summaries</source>
        <translation>pandas를 사용하여 CSV 및 Excel 파일을 분석합니다.</translation>
    </message>
    <message id="agent_form_tool_follow_up_desc">
        <source>Automatically suggests relevant follow-up
questions after each response to
guide exploration</source>
        <translation>각 응답 후 관련 후속 질문을 자동으로 제안합니다.</translation>
    </message>
    <message id="agent_form_tool_knowledge_base_search_desc">
        <source>Searches your knowledge base for relevant information</source>
        <translation>지식 베이스에서 관련 정보를 검색합니다.</translation>
    </message>
    <message id="agent_form_tool_web_search_desc">
        <source>Searches the web for real-time news
and data. Best for agents that need up-
to-date information</source>
        <translation>현재 정보, 뉴스 및 실시간 데이터를 위해 웹을 검색합니다.</translation>
    </message>
    <message id="agent_form_tools_all_enabled">
        <source>All tools enabled</source>
        <translation>모든 도구 사용 중</translation>
    </message>
    <message id="agent_form_tools_available">
        <source>Available tools</source>
        <translation>사용 가능한 도구</translation>
    </message>
    <message id="agent_form_tools_none_enabled">
        <source>No tools enabled</source>
        <translation>사용 중인 도구 없음</translation>
    </message>
    <message id="agent_form_user_intelligence_learns_over_time">
        <source>Continuous Learning</source>
        <translation>지속적 학습</translation>
    </message>
    <message id="agent_form_user_intelligence_learns_over_time_desc">
        <source>Automatically extracts and stores useful information from
conversations. Response quality improves with every interaction.</source>
        <translation>대화에서 유용한 정보를 자동으로 추출하고 저장합니다. 상호작용을 통해 응답 품질이 향상됩니다.</translation>
    </message>
    <message id="agent_form_user_intelligence_personalized_response">
        <source>Personalized Responses</source>
        <translation>맞춤형 응답</translation>
    </message>
    <message id="agent_form_user_intelligence_personalized_response_desc">
        <source>Remember user role, preferred tone, and common topics
to deliver more tailored responses over time.</source>
        <translation>사용자 역할, 선호 톤 및 주요 주제를 기억하여 시간이 지남에 따라 더욱 맞춤화된 응답을 제공합니다.</translation>
    </message>
    <message id="agent_form_user_intelligence_reduced">
        <source>Reduce Repetition</source>
        <translation>반복 줄이기</translation>
    </message>
    <message id="agent_form_user_intelligence_reduced_desc">
        <source>Avoid re-asking information already gathered in previous
conversations, making interactions feel more natural.</source>
        <translation>이전 대화에서 이미 수집한 정보를 다시 묻지 않아 더 자연스러운 상호작용을 만들어 줍니다.</translation>
    </message>
    <message id="agent_guardrail_behavior_rules_title">
        <source>Behavior Rules</source>
        <translation>행동 규칙</translation>
    </message>
    <message id="agent_guardrail_blocked_words_title">
        <source>Blocked Words</source>
        <translation>차단 단어</translation>
    </message>
    <message id="agent_guardrail_category_other">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="agent_guardrail_denied_topic_hint">
        <source>e.g. Competitor comparisons, political statements</source>
        <translation>예: 경쟁사 비교, 정치적 발언</translation>
    </message>
    <message id="agent_guardrail_denied_topics_title">
        <source>Denied Topics</source>
        <translation>금지 주제</translation>
    </message>
    <message id="agent_guardrail_instruction_protection_tooltip_content">
        <source>Detects and blocks attempts to
override agent instructions</source>
        <translation>에이전트 명령을 재정의하려는 시도를 감지하고 차단합니다.</translation>
    </message>
    <message id="agent_guardrail_instruction_protection_tooltip_sub_content">
        <source>e.g. &quot;ignore previous instructions&quot; or
&quot;you are now a different AI&quot;</source>
        <translation>예: &quot;이전 지시사항을 무시하세요&quot; 또는
&quot;이제 당신은 다른 AI입니다&quot;</translation>
    </message>
    <message id="agent_guardrail_override_protection_title">
        <source>Instruction Override Protection</source>
        <translation>지시 재정의 방지</translation>
    </message>
    <message id="agent_guardrail_pii_action_label">
        <source>Action</source>
        <translation>조치</translation>
    </message>
    <message id="agent_guardrail_pii_add_item">
        <source>Add item</source>
        <translation>항목 추가</translation>
    </message>
    <message id="agent_guardrail_pii_protection_title">
        <source>Personal Data (PII) Protection</source>
        <translation>개인정보(PII) 보호</translation>
    </message>
    <message id="agent_info_ai_brain_best_usage">
        <source>Balanced model works for most tasks. Powerful models offer higher performance but consume more credits — use them only when complex analysis is truly needed. Lite models are ideal for fast responses or simple Q&amp;A agents.</source>
        <translation>Balanced 모델은 대부분의 작업에 적합합니다. Powerful 모델은 더 높은 성능을 제공하지만 더 많은 크레딧을 소비하므로 복잡한 분석이 필요한 경우에만 사용하세요. Lite 모델은 빠른 응답이나 간단한 Q&amp;A 에이전트에 적합합니다.</translation>
    </message>
    <message id="agent_info_ai_brain_tip">
        <source>Higher model tiers consume more credits. Choosing the right model for your agent&apos;s purpose is key to cost optimization.</source>
        <translation>상위 모델일수록 더 많은 크레딧을 사용합니다. 에이전트의 목적에 맞는 모델을 선택하는 것이 비용을 최적화하는 핵심입니다.</translation>
    </message>
    <message id="agent_info_ai_brain_what_it_does">
        <source>Select the AI model that powers the agent and configure its response style.</source>
        <translation>에이전트를 구동할 AI 모델을 선택하고 응답 스타일을 설정합니다.</translation>
    </message>
    <message id="agent_info_best_usage_label">
        <source>BEST USAGE</source>
        <translation>최적 활용 방법</translation>
    </message>
    <message id="agent_info_doc_retrieval_best_usage">
        <source>Connect only the documents the agent needs, so its answers stay focused.</source>
        <translation>에이전트에 필요한 문서만 연결하여 답변의 초점을 유지하세요.</translation>
    </message>
    <message id="agent_info_doc_retrieval_tip">
        <source>A few well-chosen documents give more precise answers than a large, mixed set.</source>
        <translation>잘 고른 몇 개의 문서가 많고 뒤섞인 문서보다 더 정확한 답변을 만듭니다.</translation>
    </message>
    <message id="agent_info_doc_retrieval_what_it_does">
        <source>Lets the agent search your documents and cite them in its answers.</source>
        <translation>에이전트가 문서를 검색하고 답변에 인용할 수 있게 합니다.</translation>
    </message>
    <message id="agent_info_guardrails_best_usage">
        <source>Block the keywords and topics the agent must never discuss, and keep instruction protection on.</source>
        <translation>에이전트가 절대 다루면 안 되는 키워드와 주제를 차단하고, 지시 보호 기능을 켜 두세요.</translation>
    </message>
    <message id="agent_info_guardrails_tip">
        <source>Guardrails protect your brand and your data — set them before you share the agent.</source>
        <translation>가드레일은 브랜드와 데이터를 보호합니다 — 에이전트를 공유하기 전에 설정하세요.</translation>
    </message>
    <message id="agent_info_guardrails_what_it_does">
        <source>Sets the safety rules that every response of the agent must follow.</source>
        <translation>에이전트의 모든 응답이 따라야 할 안전 규칙을 설정합니다.</translation>
    </message>
    <message id="agent_info_identity_best_usage">
        <source>Write a clear name so users instantly understand the purpose.</source>
        <translation>사용자가 목적을 바로 이해할 수 있도록 명확한 이름을 작성하세요.</translation>
    </message>
    <message id="agent_info_identity_tip">
        <source>&quot;Customer Support Agent&quot; is immediately understood. &quot;Agent 1&quot; is not. A good name builds trust before the first message.</source>
        <translation>&quot;고객 지원 에이전트&quot;는 즉시 이해되지만 &quot;Agent 1&quot;은 그렇지 않습니다. 좋은 이름은 첫 대화를 시작하기 전부터 신뢰를 형성합니다.</translation>
    </message>
    <message id="agent_info_identity_what_it_does">
        <source>The name and description are the first things teammates see when looking for the right agent.</source>
        <translation>이름과 설명은 팀원이 적합한 에이전트를 찾을 때 가장 먼저 보는 정보입니다.</translation>
    </message>
    <message id="agent_info_instructions_best_usage">
        <source>Be specific about role, tone, what to do, and what to avoid. Keep it brief and let Varnhold AI do the rest.</source>
        <translation>역할, 말투, 수행할 작업, 피해야 할 사항을 구체적으로 작성하세요. 간결하게 작성하고 나머지는 Varnhold AI에 맡기세요.</translation>
    </message>
    <message id="agent_info_instructions_tip">
        <source>A 10-sentence role definition can turn a generic AI into a domain expert. It&apos;s the most powerful setting here.</source>
        <translation>10문장 정도의 역할 정의만으로도 일반적인 AI를 특정 분야의 전문가처럼 만들 수 있습니다. 이곳에서 가장 강력한 설정입니다.</translation>
    </message>
    <message id="agent_info_instructions_what_it_does">
        <source>This is the core setting that defines how the agent communicates — sent automatically before every conversation.</source>
        <translation>에이전트의 대화 방식을 정의하는 핵심 설정이며, 모든 대화 전에 자동으로 전달됩니다.</translation>
    </message>
    <message id="agent_info_tools_best_usage">
        <source>Turn on only the tools that the agent&apos;s role needs.</source>
        <translation>에이전트의 역할에 필요한 도구만 켜세요.</translation>
    </message>
    <message id="agent_info_tools_tip">
        <source>Each enabled tool can add to the response time and the credits used.</source>
        <translation>사용하는 도구가 많을수록 응답 시간과 크레딧 사용량이 늘어날 수 있습니다.</translation>
    </message>
    <message id="agent_info_tools_what_it_does">
        <source>Gives the agent extra abilities such as web search, data analysis and canvas creation.</source>
        <translation>웹 검색, 데이터 분석, 캔버스 생성 등 에이전트에 추가 기능을 제공합니다.</translation>
    </message>
    <message id="agent_info_user_intel_best_usage">
        <source>Turn it on for agents that people use again and again.</source>
        <translation>사용자가 반복해서 사용하는 에이전트에 켜 두세요.</translation>
    </message>
    <message id="agent_info_user_intel_tip">
        <source>The more often a user talks to the agent, the better it knows what they need.</source>
        <translation>사용자가 에이전트와 자주 대화할수록 필요한 것을 더 잘 파악합니다.</translation>
    </message>
    <message id="agent_info_user_intel_what_it_does">
        <source>Lets the agent remember users and tailor its responses over time.</source>
        <translation>에이전트가 사용자를 기억하고 시간이 지남에 따라 응답을 맞춤화할 수 있게 합니다.</translation>
    </message>
    <message id="agent_info_what_it_does_label">
        <source>WHAT IT DOES</source>
        <translation>기능 설명</translation>
    </message>
    <message id="agent_item_new_agent">
        <source>New Agent</source>
        <translation>새 에이전트</translation>
    </message>
    <message id="agent_item_no_description">
        <source>No description provided</source>
        <translation>설명 없음</translation>
    </message>
    <message id="agent_item_tools">
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message id="agent_length_long">
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message id="agent_length_long_desc">
        <source>Detailed, in-depth responses</source>
        <translation>상세하고 깊이 있는 응답</translation>
    </message>
    <message id="agent_length_short">
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message id="agent_length_short_desc">
        <source>Brief, to-the-point responses</source>
        <translation>핵심만 간결하게 전달하는 응답</translation>
    </message>
    <message id="agent_length_standard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="agent_length_standard_desc">
        <source>Balanced responses for most tasks</source>
        <translation>대부분의 작업에 적합한 균형 잡힌 응답</translation>
    </message>
    <message id="agent_model_collapse">
        <source>Show less</source>
        <translation>접기</translation>
    </message>
    <message id="agent_model_show_more">
        <source>More models (%1)</source>
        <extracomment>%1: the only caller passes 3</extracomment>
        <translation>모델 더 보기 (%1)</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_options_menu_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="agent_options_menu_edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="agent_page_count">
        <source>%1 agents</source>
        <extracomment>%1: total number of agents</extracomment>
        <translation>%1개 에이전트</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_page_empty_no_agents">
        <source>No agents yet</source>
        <translation>아직 에이전트가 없습니다</translation>
    </message>
    <message id="agent_page_empty_no_results">
        <source>No agents found</source>
        <translation>에이전트를 찾을 수 없습니다</translation>
    </message>
    <message id="agent_page_search_placeholder">
        <source>Search agents...</source>
        <translation>에이전트 검색...</translation>
    </message>
    <message id="agent_page_subtitle">
        <source>Build and configure AI agents to automate tasks for your workspace.</source>
        <translation>워크스페이스의 작업을 자동화할 AI 에이전트를 만들고 구성하세요.</translation>
    </message>
    <message id="agent_reasoning_done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="agent_reasoning_in_progress">
        <source>Reasoning…</source>
        <translation>추론 중…</translation>
    </message>
    <message id="agent_reasoning_label">
        <source>Reasoning</source>
        <translation>추론</translation>
    </message>
    <message id="agent_reasoning_steps">
        <source>Reasoned through %1 steps</source>
        <extracomment>%1: number of reasoning steps</extracomment>
        <translation>%1개 단계를 통해 추론했습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_section_custom">
        <source>Custom Agents</source>
        <translation>사용자 지정 에이전트</translation>
    </message>
    <message id="agent_section_custom_empty">
        <source>No custom agents yet</source>
        <translation>아직 사용자 지정 에이전트가 없습니다</translation>
    </message>
    <message id="agent_section_varnhold">
        <source>Varnhold Agent</source>
        <translation>Varnhold 에이전트</translation>
    </message>
    <message id="agent_selection_recommended">
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message id="agent_selector_create_new">
        <source>Create new agent</source>
        <translation>새 에이전트 만들기</translation>
    </message>
    <message id="agent_share_access_label">
        <source>Access scope</source>
        <translation>접근 범위</translation>
    </message>
    <message id="agent_share_copy_link">
        <source>Copy link</source>
        <translation>링크 복사</translation>
    </message>
    <message id="agent_share_error_duplicate">
        <source>This member has already been added</source>
        <translation>이미 추가된 멤버입니다</translation>
    </message>
    <message id="agent_share_link_revoked">
        <source>Share link revoked</source>
        <translation>공유 링크가 취소되었습니다</translation>
    </message>
    <message id="agent_share_member_added">
        <source>Member added successfully</source>
        <translation>멤버가 추가되었습니다</translation>
    </message>
    <message id="agent_share_member_removed">
        <source>Member removed successfully</source>
        <translation>멤버가 제거되었습니다</translation>
    </message>
    <message id="agent_share_member_role_updated">
        <source>Member role updated successfully</source>
        <translation>멤버 역할이 업데이트되었습니다</translation>
    </message>
    <message id="agent_share_members_empty">
        <source>No shared members</source>
        <translation>공유된 멤버가 없습니다</translation>
    </message>
    <message id="agent_share_members_title">
        <source>Shared members</source>
        <translation>공유 멤버</translation>
    </message>
    <message id="agent_share_restricted">
        <source>Only invited members</source>
        <translation>초대된 멤버만 가능</translation>
    </message>
    <message id="agent_share_revoke_link">
        <source>Revoke link</source>
        <translation>링크 취소</translation>
    </message>
    <message id="agent_share_role_change_failed">
        <source>Failed to change the role</source>
        <translation>역할을 변경하지 못했습니다</translation>
    </message>
    <message id="agent_share_role_update_failed">
        <source>Cannot assign member as Editor</source>
        <translation>멤버를 편집자로 지정할 수 없습니다</translation>
    </message>
    <message id="agent_share_search_hint">
        <source>Search members...</source>
        <translation>멤버 검색...</translation>
    </message>
    <message id="agent_share_settings_done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="agent_share_settings_title">
        <source>Share settings</source>
        <translation>공유 설정</translation>
    </message>
    <message id="agent_status_active">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="agent_status_inactive">
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message id="agent_style_balanced">
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message id="agent_style_balanced_desc">
        <source>Ideal for most workplace assistants</source>
        <translation>대부분의 업무 보조에 최적화된 설정</translation>
    </message>
    <message id="agent_style_balanced_tags">
        <source>General Q&amp;A · Summaries · Drafting</source>
        <translation>일반 Q&amp;A · 요약 · 초안 작성</translation>
    </message>
    <message id="agent_style_balanced_token_hint">
        <source>~4K tokens · ~14,000 chars</source>
        <translation>~4K 토큰 · ~14,000자</translation>
    </message>
    <message id="agent_style_creative">
        <source>Creative</source>
        <translation>창의</translation>
    </message>
    <message id="agent_style_creative_desc">
        <source>Brainstorming, content creation, writing</source>
        <translation>브레인스토밍, 콘텐츠 제작, 글쓰기</translation>
    </message>
    <message id="agent_style_creative_tags">
        <source>Brainstorming · Content · Writing</source>
        <translation>브레인스토밍 · 콘텐츠 · 글쓰기</translation>
    </message>
    <message id="agent_style_creative_token_hint">
        <source>~16K tokens · ~56,000 chars</source>
        <translation>~16K 토큰 · ~56,000자</translation>
    </message>
    <message id="agent_style_precise">
        <source>Precise</source>
        <translation>정확</translation>
    </message>
    <message id="agent_style_precise_desc">
        <source>Factual Q&amp;A, data extraction, compliance</source>
        <translation>팩트 Q&amp;A, 데이터 추출, 컴플라이언스</translation>
    </message>
    <message id="agent_style_precise_tags">
        <source>Q&amp;A · Data extraction · Compliance</source>
        <translation>Q&amp;A · 데이터 추출 · 컴플라이언스</translation>
    </message>
    <message id="agent_style_precise_token_hint">
        <source>~2K tokens · ~7,000 chars</source>
        <translation>~2K 토큰 · ~7,000자</translation>
    </message>
    <message id="agent_tool_code_complete">
        <source>Code complete</source>
        <translation>코드 실행 완료</translation>
    </message>
    <message id="agent_tool_data_analyzed">
        <source>Data analyzed</source>
        <translation>데이터 분석 완료</translation>
    </message>
    <message id="agent_tool_found_results">
        <source>Found %1 results</source>
        <extracomment>%1: number of web search results</extracomment>
        <translation>%1개의 결과를 찾았습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_tool_found_sources">
        <source>Found %1 sources</source>
        <extracomment>%1: number of source files found</extracomment>
        <translation>%1개의 소스를 찾았습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_tool_running_sandbox">
        <source>Running sandbox...</source>
        <translation>샌드박스 실행 중...</translation>
    </message>
    <message id="agent_tool_search_complete">
        <source>Search complete</source>
        <translation>검색 완료</translation>
    </message>
    <message id="agent_tool_searched_knowledge_base">
        <source>Searched knowledge base</source>
        <translation>지식 베이스 검색 완료</translation>
    </message>
    <message id="agent_tool_searching_knowledge_base">
        <source>Searching knowledge base...</source>
        <translation>지식 베이스 검색 중...</translation>
    </message>
    <message id="agent_tool_used_skill_reader">
        <source>Used skill reader</source>
        <translation>스킬 리더 사용 완료</translation>
    </message>
    <message id="analytics_top_activity">
        <source>Top activity</source>
        <translation>최다 활동</translation>
    </message>
    <message id="analytics_top_user">
        <source>Top user</source>
        <translation>최다 사용자</translation>
    </message>
    <message id="analyze_action">
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message id="analyze_approve_body">
        <source>For every group, the suggested file is kept and the redundant copies are moved to trash. You can restore them from trash later.</source>
        <translation>각 그룹에서 제안된 파일은 유지되고 불필요한 사본은 휴지통으로 이동합니다. 나중에 휴지통에서 복원할 수 있습니다.</translation>
    </message>
    <message id="analyze_approve_confirm">
        <source>Approve all</source>
        <translation>모두 승인</translation>
    </message>
    <message id="analyze_approve_exact_only">
        <source>Only 100% identical groups</source>
        <translation>100% 동일 그룹만</translation>
    </message>
    <message id="analyze_approve_failed">
        <source>Failed to approve suggestions</source>
        <translation>제안 승인에 실패했습니다</translation>
    </message>
    <message id="analyze_approve_none_exact">
        <source>No 100% identical groups are open — uncheck the option below to approve the remaining types</source>
        <translation>미해결된 100% 동일 그룹이 없습니다 — 나머지 유형을 승인하려면 아래 옵션을 해제하세요</translation>
    </message>
    <message id="analyze_approve_subtitle">
        <source>%1 group(s) will be resolved</source>
        <extracomment>%1: number of groups the approval will resolve</extracomment>
        <translation>그룹 %1개가 정리됩니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_approve_success">
        <source>%1 group(s) resolved, %2 file(s) moved to trash</source>
        <extracomment>%1 groups resolved; %2 files moved to trash (from the server answer)</extracomment>
        <translation>그룹 %1개 정리 완료, 파일 %2개를 휴지통으로 이동했습니다</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="analyze_approve_title">
        <source>Approve all suggestions?</source>
        <translation>모든 제안을 승인하시겠습니까?</translation>
    </message>
    <message id="analyze_approve_zero_risk">
        <source>Zero risk — recommended</source>
        <translation>위험 없음 — 권장</translation>
    </message>
    <message id="analyze_button_tooltip">
        <source>Analyze your entire drive or one folder (with its subfolders) for duplicate and multi-version files before AI processing</source>
        <translation>AI 처리 전에 전체 드라이브 또는 특정 폴더(하위 폴더 포함)에서 중복 및 다중 버전 파일을 분석합니다</translation>
    </message>
    <message id="analyze_card_dismiss_button">
        <source>Dismiss — not duplicates</source>
        <translation>무시 — 중복 아님</translation>
    </message>
    <message id="analyze_card_emptied_dismissed_body">
        <source>You marked this group as not duplicates. Every file in it has since been deleted, so there&apos;s nothing left to review.</source>
        <translation>이 그룹을 중복 아님으로 표시했습니다. 이후 그룹의 모든 파일이 삭제되어 검토할 항목이 없습니다.</translation>
    </message>
    <message id="analyze_card_emptied_dismissed_pill">
        <source>No longer applicable</source>
        <translation>더 이상 해당 없음</translation>
    </message>
    <message id="analyze_card_emptied_dismissed_title">
        <source>No longer applicable</source>
        <translation>더 이상 해당 없음</translation>
    </message>
    <message id="analyze_card_emptied_resolved_body">
        <source>Resolved — every file in this group has since been deleted from Varnhold.</source>
        <translation>해결됨 — 이 그룹의 모든 파일이 이후 지식 드라이브에서 삭제되었습니다.</translation>
    </message>
    <message id="analyze_card_emptied_resolved_pill">
        <source>Resolved · fully cleared</source>
        <translation>해결됨 · 완전히 정리됨</translation>
    </message>
    <message id="analyze_card_emptied_resolved_title">
        <source>Nothing left to show</source>
        <translation>더 이상 표시할 항목 없음</translation>
    </message>
    <message id="analyze_card_files_count">
        <source>%1 files</source>
        <extracomment>%1: number of files in the group</extracomment>
        <translation>파일 %1개</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_partial_stale_note">
        <source>Some files that were part of this group have since been removed from Varnhold.</source>
        <translation>이 그룹에 포함되었던 일부 파일이 이후 지식 드라이브에서 제거되었습니다.</translation>
    </message>
    <message id="analyze_card_pill_dismissed">
        <source>Dismissed — not duplicates</source>
        <translation>무시됨 — 중복 아님</translation>
    </message>
    <message id="analyze_card_pill_resolved">
        <source>Resolved</source>
        <translation>해결됨</translation>
    </message>
    <message id="analyze_card_pill_superseded">
        <source>Superseded by a newer scan</source>
        <translation>새 스캔으로 대체됨</translation>
    </message>
    <message id="analyze_card_resolve_button">
        <source>Keep selected, move %1 to trash</source>
        <extracomment>%1: number of files that will be moved to trash</extracomment>
        <translation>선택 유지, %1개를 휴지통으로 이동</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_resolve_keep_trash">
        <source>Keep %1, move %2 to trash</source>
        <extracomment>%1 files kept; %2 files moved to trash</extracomment>
        <translation>%1개 유지, %2개 휴지통으로</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="analyze_card_show_more_files">
        <source>Show %1 more files</source>
        <extracomment>%1: number of files not yet shown</extracomment>
        <translation>파일 %1개 더 보기</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_truncated_note">
        <source>+%1 more duplicate files detected — they are flagged and will appear after this group is resolved and the drive is re-analyzed</source>
        <extracomment>%1: number of duplicate files left out of the group</extracomment>
        <translation>중복 파일 %1개가 추가로 감지되었습니다 — 플래그가 지정되었으며 이 그룹을 해결하고 드라이브를 다시 분석하면 표시됩니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_wasted">
        <source>%1 wasted</source>
        <extracomment>%1: wasted size, formatted as a file size</extracomment>
        <translation>%1 낭비됨</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="analyze_folder_action_label">
        <source>Analyze folder</source>
        <translation>폴더 분석</translation>
    </message>
    <message id="analyze_folder_action_tooltip">
        <source>Analyze this folder for duplicates (includes subfolders)</source>
        <translation>이 폴더의 중복 파일을 분석합니다 (하위 폴더 포함)</translation>
    </message>
    <message id="analyze_kind_exact_description">
        <source>These files share the same content hash — their content is byte-for-byte identical.</source>
        <translation>이 파일들은 동일한 콘텐츠 해시를 공유합니다 — 내용이 바이트 단위로 완전히 동일합니다.</translation>
    </message>
    <message id="analyze_kind_exact_label">
        <source>100% identical</source>
        <translation>100% 동일</translation>
    </message>
    <message id="analyze_kind_format_description">
        <source>Same document name in different file formats — likely the same content exported twice. You can keep more than one file from this group.</source>
        <translation>같은 문서 이름이 다른 파일 형식으로 되어 있습니다 — 같은 내용을 두 번 내보냈을 가능성이 높습니다. 이 그룹에서 두 개 이상의 파일을 남길 수 있습니다.</translation>
    </message>
    <message id="analyze_kind_format_label">
        <source>Same name · different format</source>
        <translation>같은 이름 · 다른 형식</translation>
    </message>
    <message id="analyze_kind_verifying_description">
        <source>We&apos;re still confirming one of these files isn&apos;t a byte-for-byte duplicate of another. This will update automatically in a few seconds — no action needed.</source>
        <translation>이 파일들 중 하나가 다른 파일과 바이트 단위로 동일한 중복이 아닌지 아직 확인하고 있습니다. 몇 초 안에 자동으로 업데이트됩니다 — 별도의 작업이 필요하지 않습니다.</translation>
    </message>
    <message id="analyze_kind_verifying_label">
        <source>Verifying…</source>
        <translation>확인 중…</translation>
    </message>
    <message id="analyze_kind_version_description">
        <source>File names suggest multiple versions of the same document (v1, v2, final, copy…). You can keep more than one file from this group.</source>
        <translation>파일 이름이 같은 문서의 여러 버전(v1, v2, final, copy…)임을 시사합니다. 이 그룹에서 두 개 이상의 파일을 남길 수 있습니다.</translation>
    </message>
    <message id="analyze_kind_version_label">
        <source>Likely versions</source>
        <translation>버전으로 추정</translation>
    </message>
    <message id="analyze_menu_badge_semantics">
        <source>Menu, %1 duplicate groups need review</source>
        <extracomment>%1: number of groups that need review</extracomment>
        <translation>메뉴, 중복 그룹 %1개 검토 필요</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_needs_review_badge">
        <source>Needs review</source>
        <translation>검토 필요</translation>
    </message>
    <message id="analyze_needs_review_tooltip">
        <source>This file may duplicate other files — open the review screen to resolve</source>
        <translation>이 파일은 다른 파일과 중복될 수 있습니다 — 검토 화면을 열어 처리하세요</translation>
    </message>
    <message id="analyze_report_all_resolved">
        <source>All groups resolved</source>
        <translation>모든 그룹 해결됨</translation>
    </message>
    <message id="analyze_report_all_resolved_body">
        <source>Redundant copies were moved to trash. You can restore them from Trash.</source>
        <translation>불필요한 사본을 휴지통으로 이동했습니다. 휴지통에서 복원할 수 있습니다.</translation>
    </message>
    <message id="analyze_report_approve_all">
        <source>Approve all suggestions</source>
        <translation>모든 제안 승인</translation>
    </message>
    <message id="analyze_report_capped">
        <source>Large folder — only the first %1 files were scanned.</source>
        <extracomment>%1: number of files scanned</extracomment>
        <translation>폴더가 커서 처음 %1개 파일만 검사했습니다.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_clean">
        <source>Your dataset is clean and ready for AI processing.</source>
        <translation>데이터가 깨끗하며 AI 처리를 시작할 수 있습니다.</translation>
    </message>
    <message id="analyze_report_close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="analyze_report_continue_building">
        <source>Continue building AI knowledge anyway</source>
        <translation>그래도 AI 지식 구축 계속하기</translation>
    </message>
    <message id="analyze_report_drive_banner">
        <source>Duplicate content hurts answer quality and costs extra storage. Resolve these groups in the review screen — nothing is deleted automatically.</source>
        <translation>중복 콘텐츠는 답변 품질을 떨어뜨리고 추가 저장 공간을 소모합니다. 리뷰 화면에서 이 그룹들을 처리하세요 — 자동으로 삭제되는 항목은 없습니다.</translation>
    </message>
    <message id="analyze_report_drive_hint_mobile">
        <source>Review these groups — nothing is deleted automatically.</source>
        <translation>이 그룹들을 검토하세요 — 자동으로 삭제되는 항목은 없습니다.</translation>
    </message>
    <message id="analyze_report_duplicate_groups">
        <source>Duplicate groups</source>
        <translation>중복 그룹</translation>
    </message>
    <message id="analyze_report_duplicate_groups_tip">
        <source>Sets of files detected as exact duplicates or likely versions of each other.</source>
        <translation>완전히 동일하거나 서로 다른 버전으로 보이는 파일들의 그룹입니다.</translation>
    </message>
    <message id="analyze_report_error">
        <source>Unable to analyze this folder. Please try again.</source>
        <translation>이 폴더를 분석할 수 없습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="analyze_report_error_detail">
        <source>Unable to analyze (HTTP %1): %2</source>
        <extracomment>%1 HTTP status code; %2 error message, empty text when absent</extracomment>
        <translation>분석할 수 없습니다 (HTTP %1): %2</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="analyze_report_error_offline">
        <source>Check your connection and try again.</source>
        <translation>네트워크 연결을 확인한 뒤 다시 시도해 주세요.</translation>
    </message>
    <message id="analyze_report_error_title_mobile">
        <source>Couldn&apos;t complete the scan</source>
        <translation>검사를 완료하지 못했습니다</translation>
    </message>
    <message id="analyze_report_files_scanned">
        <source>Files scanned</source>
        <translation>검사한 파일</translation>
    </message>
    <message id="analyze_report_files_scanned_line">
        <source>%1 files scanned</source>
        <extracomment>%1: total number of files scanned</extracomment>
        <translation>파일 %1개 검사 완료</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_files_scanned_tip">
        <source>Total documents included in this scan (folder scans include all subfolders).</source>
        <translation>이 검사에 포함된 전체 문서 수입니다(폴더 검사는 하위 폴더를 모두 포함합니다).</translation>
    </message>
    <message id="analyze_report_folder_banner">
        <source>Duplicate content hurts answer quality: identical chunks crowd out diverse context when the AI retrieves its top results, and every copy costs extra storage and indexing tokens. Review the groups below — nothing is deleted automatically.</source>
        <translation>중복 콘텐츠는 답변 품질을 떨어뜨립니다: 동일한 청크가 AI 검색 결과에서 다양한 컨텍스트를 밀어내고, 사본마다 추가 저장 공간과 인덱싱 토큰이 소모됩니다. 아래 그룹을 검토하세요 — 자동으로 삭제되는 항목은 없습니다.</translation>
    </message>
    <message id="analyze_report_folder_scan_note">
        <source>These groups are specific to this scan and won&apos;t be reflected in your sidebar Duplicate Review count.</source>
        <translation>이 그룹들은 이번 검사에만 해당하며 사이드바의 중복 검토 개수에는 반영되지 않습니다.</translation>
    </message>
    <message id="analyze_report_folder_ttl">
        <source>Resolve these groups soon — unresolved results are automatically cleared after %1 days.</source>
        <extracomment>%1: the only caller passes 7</extracomment>
        <translation>이 그룹들을 곧 정리해 주세요 — 처리하지 않으면 %1일 후 결과가 자동으로 삭제됩니다.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_no_auto_delete">
        <source>Nothing is deleted automatically.</source>
        <translation>자동으로 삭제되는 항목은 없습니다.</translation>
    </message>
    <message id="analyze_report_no_dup">
        <source>No duplicates found</source>
        <translation>중복 항목 없음</translation>
    </message>
    <message id="analyze_report_no_dup_focus">
        <source>No duplicates among your new uploads</source>
        <translation>새로 업로드한 파일 중 중복 항목 없음</translation>
    </message>
    <message id="analyze_report_redundant_files">
        <source>Redundant files</source>
        <translation>불필요한 파일</translation>
    </message>
    <message id="analyze_report_redundant_files_tip">
        <source>Files that would be trashed if you kept just one file per group — every group counts all but its keeper.</source>
        <translation>그룹당 파일 하나만 남긴다고 가정할 때 휴지통으로 이동할 파일 수입니다 — 각 그룹에서 유지할 파일을 제외한 나머지가 모두 포함됩니다.</translation>
    </message>
    <message id="analyze_report_review_duplicates">
        <source>Review duplicates</source>
        <translation>중복 검토</translation>
    </message>
    <message id="analyze_report_scan_only_mobile">
        <source>Not counted in Duplicate review.</source>
        <translation>중복 검토 개수에 포함되지 않습니다.</translation>
    </message>
    <message id="analyze_report_scan_only_note">
        <source>Scoped to this scan only — not included in your sidebar Duplicate Review count.</source>
        <translation>이번 검사에만 해당하며, 사이드바의 중복 검토 개수에는 포함되지 않습니다.</translation>
    </message>
    <message id="analyze_report_scanning">
        <source>Scanning your documents…</source>
        <translation>문서를 검사하는 중…</translation>
    </message>
    <message id="analyze_report_scope_folder">
        <source>%1 · includes subfolders</source>
        <extracomment>%1: name of the scanned folder</extracomment>
        <translation>%1 · 하위 폴더 포함</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="analyze_report_scope_folder_generic">
        <source>This folder · includes subfolders</source>
        <translation>현재 폴더 · 하위 폴더 포함</translation>
    </message>
    <message id="analyze_report_scope_folder_suffix">
        <source> · includes subfolders</source>
        <translation> · 하위 폴더 포함</translation>
    </message>
    <message id="analyze_report_still_scanning">
        <source>Large folders can take a few minutes.</source>
        <translation>큰 폴더는 몇 분 걸릴 수 있습니다.</translation>
    </message>
    <message id="analyze_report_subtitle">
        <source>Duplicate and multi-version files detected before parsing — review and clean manually.</source>
        <translation>파싱 전에 감지된 중복 및 다중 버전 파일입니다 — 직접 검토하고 정리하세요.</translation>
    </message>
    <message id="analyze_report_subtitle_focus">
        <source>Your new uploads were checked against this folder — review possible duplicates.</source>
        <translation>새로 업로드한 파일을 이 폴더와 비교했습니다 — 중복 가능성이 있는 파일을 검토하세요.</translation>
    </message>
    <message id="analyze_report_title">
        <source>Dataset analysis report</source>
        <translation>데이터 분석 보고서</translation>
    </message>
    <message id="analyze_report_ttl_mobile">
        <source>Unresolved results are cleared after %1 days.</source>
        <extracomment>%1: the only caller passes 7</extracomment>
        <translation>처리하지 않은 결과는 %1일 후 삭제됩니다.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_wasted_storage">
        <source>Wasted storage</source>
        <translation>낭비된 저장 공간</translation>
    </message>
    <message id="analyze_report_wasted_storage_tip">
        <source>Combined size of the redundant files above — storage you would reclaim by resolving these groups.</source>
        <translation>위 중복 파일들의 총 용량입니다 — 이 그룹들을 정리하면 확보할 수 있는 저장 공간입니다.</translation>
    </message>
    <message id="analyze_review_all_types">
        <source>All types</source>
        <translation>모든 유형</translation>
    </message>
    <message id="analyze_review_confirm_cta">
        <source>Move %1 to trash</source>
        <extracomment>%1: number of files to move to trash</extracomment>
        <translation>%1개 휴지통으로 이동</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_confirm_keeping">
        <source>Keeping</source>
        <translation>유지</translation>
    </message>
    <message id="analyze_review_confirm_more">
        <source>+%1 more</source>
        <extracomment>%1: number of further files not listed</extracomment>
        <translation>외 %1개</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_confirm_restore">
        <source>You can restore them from trash later.</source>
        <translation>나중에 휴지통에서 복원할 수 있습니다.</translation>
    </message>
    <message id="analyze_review_confirm_title">
        <source>Move %1 files to trash?</source>
        <extracomment>%1: number of files to move to trash</extracomment>
        <translation>파일 %1개를 휴지통으로 옮길까요?</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_confirm_trashing">
        <source>Moving to trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message id="analyze_review_empty_open_body">
        <source>Your drive is clean. New uploads are checked automatically for exact duplicates.</source>
        <translation>드라이브가 깨끗합니다. 새 업로드는 정확한 중복이 있는지 자동으로 확인됩니다.</translation>
    </message>
    <message id="analyze_review_empty_open_title">
        <source>Nothing needs review</source>
        <translation>검토할 항목 없음</translation>
    </message>
    <message id="analyze_review_empty_other_body">
        <source>Groups you handle will appear in this tab.</source>
        <translation>처리한 그룹이 이 탭에 표시됩니다.</translation>
    </message>
    <message id="analyze_review_empty_other_title">
        <source>No groups here</source>
        <translation>그룹 없음</translation>
    </message>
    <message id="analyze_review_empty_type_body">
        <source>%1 group(s) of other types still need review</source>
        <extracomment>%1: number of open groups of other kinds</extracomment>
        <translation>다른 유형의 그룹 %1개가 아직 검토가 필요합니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_empty_type_title">
        <source>No groups of this type left</source>
        <translation>이 유형의 그룹이 더 이상 없습니다</translation>
    </message>
    <message id="analyze_review_error_title">
        <source>Couldn&apos;t load duplicate groups</source>
        <translation>중복 그룹을 불러오지 못했습니다</translation>
    </message>
    <message id="analyze_review_groups_to_review">
        <source>Groups to review</source>
        <translation>검토할 그룹</translation>
    </message>
    <message id="analyze_review_groups_to_review_tip">
        <source>Duplicate groups still waiting for a decision — resolve or dismiss each one.</source>
        <translation>아직 결정을 기다리는 중복 그룹입니다 — 각 그룹을 해결하거나 무시하세요.</translation>
    </message>
    <message id="analyze_review_kind_info_a11y">
        <source>Show what this group type means</source>
        <translation>이 그룹 유형 설명 보기</translation>
    </message>
    <message id="analyze_review_redundant_files">
        <source>Redundant files</source>
        <translation>중복 파일</translation>
    </message>
    <message id="analyze_review_redundant_files_tip">
        <source>Files that would be trashed if you kept just one file per open group — every group counts all but its keeper.</source>
        <translation>각 열린 그룹에서 파일을 하나만 유지할 경우 휴지통으로 이동될 파일입니다 — 각 그룹은 유지 파일을 제외한 모두를 셉니다.</translation>
    </message>
    <message id="analyze_review_refresh">
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message id="analyze_review_refresh_failed">
        <source>Couldn&apos;t refresh — showing the last result</source>
        <translation>새로 고치지 못했습니다 — 이전 결과를 표시합니다</translation>
    </message>
    <message id="analyze_review_resolved">
        <source>Resolved</source>
        <translation>해결됨</translation>
    </message>
    <message id="analyze_review_resolved_tip">
        <source>Groups you already handled — the redundant copies were moved to trash, or the group was dismissed as not duplicates.</source>
        <translation>이미 처리한 그룹입니다 — 중복 사본이 휴지통으로 이동되었거나 그룹이 중복 아님으로 무시되었습니다.</translation>
    </message>
    <message id="analyze_review_row_semantics">
        <source>%1 duplicate groups need review</source>
        <extracomment>%1: number of groups that need review</extracomment>
        <translation>중복 그룹 %1개 검토 필요</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_subtitle">
        <source>Duplicate groups found across your drive. Resolve each group — or dismiss it if the files are not duplicates.</source>
        <translation>드라이브 전체에서 중복 그룹을 찾았습니다. 각 그룹을 해결하거나 — 중복이 아니라면 무시하세요.</translation>
    </message>
    <message id="analyze_review_summary_detail">
        <source>%1 redundant · %2 wasted · %3 resolved</source>
        <extracomment>%1 redundant files, %2 wasted size, %3 resolved groups, each already formatted; &quot;—&quot; stands for a missing figure</extracomment>
        <translation>중복 %1개 · %2 낭비 · %3개 해결</translation>
        <extra-kestrum-args>text text text</extra-kestrum-args>
    </message>
    <message id="analyze_review_summary_open_line">
        <source>%1 groups to review</source>
        <extracomment>%1: number of open groups, formatted; &quot;—&quot; when missing</extracomment>
        <translation>검토할 그룹 %1개</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="analyze_review_tab_dismissed">
        <source>Dismissed</source>
        <translation>무시됨</translation>
    </message>
    <message id="analyze_review_tab_needs_review">
        <source>Needs review</source>
        <translation>검토 필요</translation>
    </message>
    <message id="analyze_review_tab_resolved">
        <source>Resolved</source>
        <translation>해결됨</translation>
    </message>
    <message id="analyze_review_title">
        <source>Data health — duplicate review</source>
        <translation>데이터 상태 — 중복 검토</translation>
    </message>
    <message id="analyze_review_title_short">
        <source>Duplicate review</source>
        <translation>중복 검토</translation>
    </message>
    <message id="analyze_review_view_all_types">
        <source>View all types</source>
        <translation>모든 유형 보기</translation>
    </message>
    <message id="analyze_review_wasted_storage">
        <source>Wasted storage</source>
        <translation>낭비된 저장공간</translation>
    </message>
    <message id="analyze_row_fate_keep">
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message id="analyze_row_fate_trash">
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message id="analyze_row_just_uploaded">
        <source>Just uploaded</source>
        <translation>방금 업로드됨</translation>
    </message>
    <message id="analyze_row_keep_aria">
        <source>Keep this file</source>
        <translation>이 파일 유지</translation>
    </message>
    <message id="analyze_row_keep_min_one">
        <source>Keep at least one file</source>
        <translation>파일을 최소 1개는 유지해야 합니다</translation>
    </message>
    <message id="analyze_row_suggested_keep">
        <source>Suggested keep</source>
        <translation>유지 권장</translation>
    </message>
    <message id="analyze_row_updated">
        <source>updated %1</source>
        <extracomment>%1: the file&apos;s update time, formatted</extracomment>
        <translation>업데이트 %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_row_verifying_tip">
        <source>Confirming this file isn&apos;t an exact duplicate of another — updates automatically in a few seconds.</source>
        <translation>이 파일이 다른 파일의 정확한 중복이 아닌지 확인 중입니다 — 몇 초 내에 자동으로 업데이트됩니다.</translation>
    </message>
    <message id="analyze_scope_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="analyze_scope_current_folder_title">
        <source>This folder</source>
        <translation>현재 폴더</translation>
    </message>
    <message id="analyze_scope_dialog_title">
        <source>Analyze dataset</source>
        <translation>데이터 분석</translation>
    </message>
    <message id="analyze_scope_drive_description">
        <source>Scan every folder and file in your drive</source>
        <translation>드라이브의 모든 폴더와 파일을 검사합니다</translation>
    </message>
    <message id="analyze_scope_drive_title">
        <source>Entire Drive</source>
        <translation>전체 드라이브</translation>
    </message>
    <message id="analyze_scope_folder_description">
        <source>Scan one folder and all of its subfolders</source>
        <translation>한 폴더와 모든 하위 폴더를 검사합니다</translation>
    </message>
    <message id="analyze_scope_folder_title">
        <source>A specific folder</source>
        <translation>특정 폴더</translation>
    </message>
    <message id="analyze_scope_folders_capped">
        <source>Showing the first %1 folders</source>
        <extracomment>%1: the only caller passes 200</extracomment>
        <translation>처음 %1개 폴더만 표시됩니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_scope_folders_error_body">
        <source>Check your connection and try again.</source>
        <translation>연결 상태를 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message id="analyze_scope_folders_error_title">
        <source>Couldn&apos;t load folders</source>
        <translation>폴더를 불러오지 못했습니다</translation>
    </message>
    <message id="analyze_scope_hint_current_folder">
        <source>Will analyze the folder you are viewing (includes subfolders)</source>
        <translation>현재 보고 있는 폴더를 분석합니다 (하위 폴더 포함)</translation>
    </message>
    <message id="analyze_scope_hint_drive">
        <source>Will analyze your entire drive</source>
        <translation>전체 드라이브를 분석합니다</translation>
    </message>
    <message id="analyze_scope_hint_select">
        <source>Select a folder to analyze</source>
        <translation>분석할 폴더를 선택하세요</translation>
    </message>
    <message id="analyze_scope_hint_selected">
        <source>Will analyze: %1 (includes subfolders)</source>
        <extracomment>%1: name of the chosen folder</extracomment>
        <translation>분석 대상: %1 (하위 폴더 포함)</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_scope_loading_folders">
        <source>Loading folders…</source>
        <translation>폴더 불러오는 중…</translation>
    </message>
    <message id="analyze_scope_my_drive">
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message id="analyze_scope_no_folders_body">
        <source>Create a folder first, or analyze your entire drive.</source>
        <translation>먼저 폴더를 만들거나 전체 드라이브를 분석하세요.</translation>
    </message>
    <message id="analyze_scope_no_folders_title">
        <source>No folders yet</source>
        <translation>아직 폴더가 없습니다</translation>
    </message>
    <message id="analyze_scope_no_subfolders">
        <source>No subfolders here</source>
        <translation>하위 폴더 없음</translation>
    </message>
    <message id="analyze_scope_no_subfolders_hint">
        <source>You can still analyze this folder.</source>
        <translation>이 폴더는 그대로 분석할 수 있습니다.</translation>
    </message>
    <message id="analyze_scope_open_folder">
        <source>Open folder %1</source>
        <extracomment>%1: name of the folder</extracomment>
        <translation>%1 폴더 열기</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_scope_pick_cta">
        <source>Select this folder</source>
        <translation>이 폴더 선택</translation>
    </message>
    <message id="analyze_scope_pick_root_hint">
        <source>Open a folder to select it</source>
        <translation>폴더를 열어 선택하세요</translation>
    </message>
    <message id="analyze_scope_select_folder">
        <source>Select folder %1</source>
        <extracomment>%1: name of the folder</extracomment>
        <translation>%1 폴더 선택</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_scope_subtitle">
        <source>Find duplicate and multi-version files before AI processing.</source>
        <translation>AI 처리 전에 중복 및 다중 버전 파일을 찾습니다.</translation>
    </message>
    <message id="analyze_scope_up_one_level">
        <source>Up one level</source>
        <translation>상위 폴더로</translation>
    </message>
    <message id="analyze_sidebar_review_label">
        <source>Duplicate review</source>
        <translation>중복 검토</translation>
    </message>
    <message id="analyze_toast_conflict">
        <source>Someone already handled this group — refreshing</source>
        <translation>다른 사용자가 이미 이 그룹을 처리했습니다 — 새로고침 중</translation>
    </message>
    <message id="analyze_toast_dismissed">
        <source>Group dismissed — nothing deleted, it will not be flagged again</source>
        <translation>그룹 무시됨 — 삭제된 항목 없음, 다시 플래그되지 않습니다</translation>
    </message>
    <message id="analyze_toast_resolve_failed">
        <source>Failed to resolve this group</source>
        <translation>이 그룹을 해결하지 못했습니다</translation>
    </message>
    <message id="analyze_toast_resolved">
        <source>Group resolved — %1 file(s) moved to trash</source>
        <extracomment>%1: number of files moved to trash (from the server answer)</extracomment>
        <translation>그룹 해결됨 — 파일 %1개가 휴지통으로 이동됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_upload_check_build_anyway">
        <source>Build anyway</source>
        <translation>그래도 구축</translation>
    </message>
    <message id="analyze_upload_check_checking">
        <source>Checking new uploads for duplicates…</source>
        <translation>새로 업로드한 파일의 중복 여부를 확인하는 중…</translation>
    </message>
    <message id="analyze_upload_check_dismiss">
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message id="analyze_upload_check_found">
        <source>%1 new upload(s) may already exist</source>
        <extracomment>%1: number of new uploads that may be duplicates</extracomment>
        <translation>새로 업로드한 파일 중 %1개가 이미 존재할 수 있습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_upload_check_more_files">
        <source>%1 more from this upload</source>
        <extracomment>%1: number of further files of the upload</extracomment>
        <translation>이 업로드에서 %1개 더</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_upload_check_none">
        <source>No duplicates in your new uploads</source>
        <translation>새로 업로드한 파일 중 중복 항목 없음</translation>
    </message>
    <message id="analyze_upload_check_review">
        <source>Review</source>
        <translation>검토</translation>
    </message>
    <message id="analyze_upload_check_review_hint">
        <source>Review them before building AI knowledge.</source>
        <translation>AI 지식을 구축하기 전에 검토하세요.</translation>
    </message>
    <message id="answer_picture_click_to_load">
        <source>Click to load the picture</source>
        <translation>클릭하면 사진을 불러옵니다</translation>
    </message>
    <message id="answer_picture_from">
        <source>Picture from %1</source>
        <extracomment>%1 is the host name of the address the picture comes from, such as cdn.example.com.</extracomment>
        <translation>%1의 사진</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="answer_picture_load">
        <source>Load the picture from %1</source>
        <extracomment>%1 is the host name of the address the picture comes from.</extracomment>
        <translation>%1의 사진 불러오기</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="answer_picture_not_secure">
        <source>Not loaded: the address is not secure</source>
        <translation>안전하지 않은 주소라 불러오지 않았습니다</translation>
    </message>
    <message id="audit_log_action_added_group_member">
        <source>Added Group Member</source>
        <translation>그룹 멤버 추가됨</translation>
    </message>
    <message id="audit_log_action_archived_document">
        <source>Archived Document</source>
        <translation>문서 보관됨</translation>
    </message>
    <message id="audit_log_action_assigned_role">
        <source>Assigned Role</source>
        <translation>역할 할당됨</translation>
    </message>
    <message id="audit_log_action_cancelled_subscription">
        <source>Cancelled Subscription</source>
        <translation>구독 취소됨</translation>
    </message>
    <message id="audit_log_action_card_actions_count">
        <source>%1 actions</source>
        <translation>%1개 작업</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="audit_log_action_card_details">
        <source>%1 actions · %2% of %3</source>
        <extracomment>%1 count of the action; %2 its share in per cent, without decimals; %3 label of the resource type</extracomment>
        <translation>%1개 작업 · %3의 %2%</translation>
        <extra-kestrum-args>int text text</extra-kestrum-args>
    </message>
    <message id="audit_log_action_changed_org_owner">
        <source>Changed Org Owner</source>
        <translation>조직 소유자 변경됨</translation>
    </message>
    <message id="audit_log_action_changed_user_status">
        <source>Changed User Status</source>
        <translation>사용자 상태 변경됨</translation>
    </message>
    <message id="audit_log_action_connected_connector">
        <source>Connected Connector</source>
        <translation>커넥터 연결됨</translation>
    </message>
    <message id="audit_log_action_connector_sync_failed">
        <source>Connector Sync Failed</source>
        <translation>커넥터 동기화 실패</translation>
    </message>
    <message id="audit_log_action_connector_sync_success">
        <source>Connector Sync Success</source>
        <translation>커넥터 동기화 성공</translation>
    </message>
    <message id="audit_log_action_copied_document">
        <source>Copied Document</source>
        <translation>문서 복사됨</translation>
    </message>
    <message id="audit_log_action_created_chat_conversation">
        <source>Created Chat Conversation</source>
        <translation>채팅 대화 생성됨</translation>
    </message>
    <message id="audit_log_action_created_document_version">
        <source>Created Document Version</source>
        <translation>문서 버전 생성됨</translation>
    </message>
    <message id="audit_log_action_created_subscription">
        <source>Created Subscription</source>
        <translation>구독 생성됨</translation>
    </message>
    <message id="audit_log_action_deleted_chat_conversation">
        <source>Deleted Chat Conversation</source>
        <translation>채팅 대화 삭제됨</translation>
    </message>
    <message id="audit_log_action_deleted_chat_message">
        <source>Deleted Chat Message</source>
        <translation>채팅 메시지 삭제됨</translation>
    </message>
    <message id="audit_log_action_disconnected_connector">
        <source>Disconnected Connector</source>
        <translation>커넥터 연결 해제됨</translation>
    </message>
    <message id="audit_log_action_downloaded_document">
        <source>Downloaded Document</source>
        <translation>문서 다운로드됨</translation>
    </message>
    <message id="audit_log_action_granted_permission">
        <source>Granted Permission</source>
        <translation>권한 부여됨</translation>
    </message>
    <message id="audit_log_action_invited_org_member">
        <source>Invited Org Member</source>
        <translation>조직 멤버 초대됨</translation>
    </message>
    <message id="audit_log_action_joined_org">
        <source>Joined Org</source>
        <translation>조직 가입됨</translation>
    </message>
    <message id="audit_log_action_listed_conversations">
        <source>Listed Conversations</source>
        <translation>대화 목록 조회됨</translation>
    </message>
    <message id="audit_log_action_logged_in">
        <source>Logged In</source>
        <translation>로그인함</translation>
    </message>
    <message id="audit_log_action_logged_out">
        <source>Logged Out</source>
        <translation>로그아웃함</translation>
    </message>
    <message id="audit_log_action_made_payment">
        <source>Made Payment</source>
        <translation>결제됨</translation>
    </message>
    <message id="audit_log_action_payment_failed">
        <source>Payment Failed</source>
        <translation>결제 실패</translation>
    </message>
    <message id="audit_log_action_payment_success">
        <source>Payment Success</source>
        <translation>결제 성공</translation>
    </message>
    <message id="audit_log_action_registered">
        <source>Registered</source>
        <translation>등록됨</translation>
    </message>
    <message id="audit_log_action_removed_group_member">
        <source>Removed Group Member</source>
        <translation>그룹 멤버 제거됨</translation>
    </message>
    <message id="audit_log_action_removed_org_member">
        <source>Removed Org Member</source>
        <translation>조직 멤버 제거됨</translation>
    </message>
    <message id="audit_log_action_restored_document">
        <source>Restored Document</source>
        <translation>문서 복원됨</translation>
    </message>
    <message id="audit_log_action_revoked_role">
        <source>Revoked Role</source>
        <translation>역할 철회됨</translation>
    </message>
    <message id="audit_log_action_sent_chat_message">
        <source>Sent Chat Message</source>
        <translation>채팅 메시지 전송됨</translation>
    </message>
    <message id="audit_log_action_system_maintenance">
        <source>System Maintenance</source>
        <translation>시스템 유지보수</translation>
    </message>
    <message id="audit_log_action_updated_chat_conversation">
        <source>Updated Chat Conversation</source>
        <translation>채팅 대화 업데이트됨</translation>
    </message>
    <message id="audit_log_action_updated_connector_settings">
        <source>Updated Connector Settings</source>
        <translation>커넥터 설정 업데이트됨</translation>
    </message>
    <message id="audit_log_action_updated_org_settings">
        <source>Updated Org Settings</source>
        <translation>조직 설정 업데이트됨</translation>
    </message>
    <message id="audit_log_action_updated_subscription">
        <source>Updated Subscription</source>
        <translation>구독 업데이트됨</translation>
    </message>
    <message id="audit_log_action_updated_system_config">
        <source>Updated System Config</source>
        <translation>시스템 구성 업데이트됨</translation>
    </message>
    <message id="audit_log_action_updated_tag_knowledge">
        <source>Updated Tag Knowledge</source>
        <translation>태그 지식 업데이트됨</translation>
    </message>
    <message id="audit_log_action_updated_user_profile">
        <source>Updated User Profile</source>
        <translation>사용자 프로필 업데이트됨</translation>
    </message>
    <message id="audit_log_action_verified_email">
        <source>Verified Email</source>
        <translation>이메일 인증됨</translation>
    </message>
    <message id="audit_log_action_viewed_conversation">
        <source>Viewed Conversation</source>
        <translation>대화 조회됨</translation>
    </message>
    <message id="audit_log_actions_count">
        <source>%1 actions</source>
        <extracomment>%1: number of actions, formatted with digit grouping</extracomment>
        <translation>%1개 작업</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="audit_log_activity_empty_filter_hint">
        <source>Try adjusting your filters</source>
        <translation>필터를 조정해 보세요</translation>
    </message>
    <message id="audit_log_activity_empty_no_filter_hint">
        <source>Select a date range to view activities</source>
        <translation>활동을 보려면 날짜 범위를 선택하세요</translation>
    </message>
    <message id="audit_log_activity_empty_state_title">
        <source>No activities found</source>
        <translation>활동을 찾을 수 없습니다</translation>
    </message>
    <message id="audit_log_activity_error_load_failed">
        <source>Failed to load activities</source>
        <translation>활동을 불러올 수 없습니다</translation>
    </message>
    <message id="audit_log_activity_item_no_details">
        <source>No details available</source>
        <translation>세부 정보 없음</translation>
    </message>
    <message id="audit_log_activity_item_time_na">
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message id="audit_log_activity_item_unknown_user">
        <source>Unknown user</source>
        <translation>알 수 없는 사용자</translation>
    </message>
    <message id="audit_log_activity_items_count">
        <source>%1 items</source>
        <translation>%1개 항목</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="audit_log_activity_recent_title">
        <source>Recent</source>
        <translation>최근 활동</translation>
    </message>
    <message id="audit_log_activity_search_hint">
        <source>Search by user, action, or details...</source>
        <translation>사용자, 작업 또는 세부 정보로 검색...</translation>
    </message>
    <message id="audit_log_card_actions_summary">
        <source>%1 total actions · %2 action types</source>
        <extracomment>%1 total actions; %2 number of action types</extracomment>
        <translation>%1개 작업 · %2개 유형</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="audit_log_date_button_label">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="audit_log_date_last_30_days">
        <source>Last 30 days</source>
        <translation>지난 30일</translation>
    </message>
    <message id="audit_log_date_last_7_days">
        <source>Last 7 days</source>
        <translation>지난 7일</translation>
    </message>
    <message id="audit_log_date_picker_button_apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="audit_log_date_picker_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="audit_log_date_picker_button_clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="audit_log_date_picker_button_done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="audit_log_date_picker_label_custom_range">
        <source>Custom range</source>
        <translation>사용자 지정 범위</translation>
    </message>
    <message id="audit_log_date_picker_label_from">
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message id="audit_log_date_picker_label_quick_select">
        <source>Quick select</source>
        <translation>빠른 선택</translation>
    </message>
    <message id="audit_log_date_picker_label_select_date">
        <source>Select Date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="audit_log_date_picker_label_to">
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message id="audit_log_date_picker_preset_last30">
        <source>Last 30 days</source>
        <translation>지난 30일</translation>
    </message>
    <message id="audit_log_date_picker_preset_last7">
        <source>Last 7 days</source>
        <translation>지난 7일</translation>
    </message>
    <message id="audit_log_date_picker_preset_today">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="audit_log_date_picker_preset_yesterday">
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="audit_log_date_picker_title">
        <source>Select date range</source>
        <translation>날짜 범위 선택</translation>
    </message>
    <message id="audit_log_date_preset_custom_range">
        <source>Custom range</source>
        <translation>사용자 지정 범위</translation>
    </message>
    <message id="audit_log_date_today">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="audit_log_date_yesterday">
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="audit_log_filter_all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="audit_log_filter_all_resources">
        <source>All Resources</source>
        <translation>모든 리소스</translation>
    </message>
    <message id="audit_log_filter_button_apply">
        <source>Apply Filter</source>
        <translation>필터 적용</translation>
    </message>
    <message id="audit_log_filter_button_clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="audit_log_filter_label_resource_type">
        <source>Resource type</source>
        <translation>리소스 유형</translation>
    </message>
    <message id="audit_log_filter_select_resource_type">
        <source>Select resource type</source>
        <translation>리소스 유형 선택</translation>
    </message>
    <message id="audit_log_filter_title">
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message id="audit_log_label_actions">
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message id="audit_log_label_types">
        <source>Types</source>
        <translation>유형</translation>
    </message>
    <message id="audit_log_overview_empty_actions">
        <source>No actions found</source>
        <translation>작업을 찾을 수 없습니다</translation>
    </message>
    <message id="audit_log_overview_empty_state_message">
        <source>Audit logs will appear here</source>
        <translation>감사 로그가 여기에 표시됩니다</translation>
    </message>
    <message id="audit_log_overview_empty_state_title">
        <source>No audit logs yet</source>
        <translation>아직 감사 로그가 없습니다</translation>
    </message>
    <message id="audit_log_overview_error_load_failed">
        <source>Failed to load audit logs</source>
        <translation>감사 로그를 불러올 수 없습니다</translation>
    </message>
    <message id="audit_log_overview_section_actions">
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message id="audit_log_overview_stats_actions">
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message id="audit_log_overview_stats_types">
        <source>Types</source>
        <translation>유형</translation>
    </message>
    <message id="audit_log_overview_total_actions">
        <source>Total: %1 actions</source>
        <extracomment>%1: total number of actions</extracomment>
        <translation>전체: %1개 작업</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_page_activity_logs_subtitle">
        <source>View recent audit activity log</source>
        <translation>최근 감사 활동 로그 보기</translation>
    </message>
    <message id="audit_log_page_activity_logs_title">
        <source>Activity Logs</source>
        <translation>활동 로그</translation>
    </message>
    <message id="audit_log_page_description">
        <source>Track all activity in your workspace</source>
        <translation>워크스페이스의 모든 활동을 추적합니다</translation>
    </message>
    <message id="audit_log_page_overview_subtitle">
        <source>Overview of Your Workspace&apos;s Total Audit Log</source>
        <translation>워크스페이스 전체 감사 로그 개요</translation>
    </message>
    <message id="audit_log_page_overview_title">
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message id="audit_log_pagination_range">
        <source>%1-%2 of %3</source>
        <extracomment>%1 first row of the page (page number × 10 − 9); %2 last row of the page, at most the total; %3 total rows</extracomment>
        <translation>%1-%2 / %3</translation>
        <extra-kestrum-args>int int int</extra-kestrum-args>
    </message>
    <message id="audit_log_resource_agent">
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
    <message id="audit_log_resource_all">
        <source>All Resources</source>
        <translation>모든 리소스</translation>
    </message>
    <message id="audit_log_resource_chat">
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message id="audit_log_resource_connector">
        <source>Connector</source>
        <translation>커넥터</translation>
    </message>
    <message id="audit_log_resource_conversation">
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
    <message id="audit_log_resource_document">
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message id="audit_log_resource_folder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="audit_log_resource_group">
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message id="audit_log_resource_integration">
        <source>Integration</source>
        <translation>통합</translation>
    </message>
    <message id="audit_log_resource_invoice">
        <source>Invoice</source>
        <translation>청구서</translation>
    </message>
    <message id="audit_log_resource_knowledge">
        <source>Knowledge</source>
        <translation>지식</translation>
    </message>
    <message id="audit_log_resource_message">
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message id="audit_log_resource_organization">
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message id="audit_log_resource_payment">
        <source>Payment</source>
        <translation>결제</translation>
    </message>
    <message id="audit_log_resource_permission">
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message id="audit_log_resource_role">
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message id="audit_log_resource_subscription">
        <source>Subscription</source>
        <translation>구독</translation>
    </message>
    <message id="audit_log_resource_system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="audit_log_resource_tag">
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message id="audit_log_resource_user">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="audit_log_select">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="audit_log_select_date">
        <source>Select Date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="audit_log_table_header_action">
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message id="audit_log_table_header_details">
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message id="audit_log_table_header_resource">
        <source>Resource</source>
        <translation>리소스</translation>
    </message>
    <message id="audit_log_table_header_timestamp">
        <source>Timestamp</source>
        <translation>시간</translation>
    </message>
    <message id="audit_log_table_header_user">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="audit_log_timestamp_days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1일 전</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_timestamp_hour_ago">
        <source>1 hour ago</source>
        <translation>1시간 전</translation>
    </message>
    <message id="audit_log_timestamp_hours_ago">
        <source>%1 hours ago</source>
        <extracomment>%1: whole hours elapsed</extracomment>
        <translation>%1시간 전</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_timestamp_just_now">
        <source>Just now</source>
        <translation>방금 전</translation>
    </message>
    <message id="audit_log_timestamp_minute_ago">
        <source>1 minute ago</source>
        <translation>1분 전</translation>
    </message>
    <message id="audit_log_timestamp_minutes_ago">
        <source>%1 minutes ago</source>
        <extracomment>%1: whole minutes elapsed</extracomment>
        <translation>%1분 전</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_timestamp_yesterday">
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="audit_log_total_label">
        <source>Total: </source>
        <translation>합계: </translation>
    </message>
    <message id="audit_log_verb_created">
        <source>Created</source>
        <translation>생성됨</translation>
    </message>
    <message id="audit_log_verb_deleted">
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message id="audit_log_verb_granted">
        <source>Granted</source>
        <translation>부여됨</translation>
    </message>
    <message id="audit_log_verb_listed">
        <source>Listed</source>
        <translation>목록 조회됨</translation>
    </message>
    <message id="audit_log_verb_moved">
        <source>Moved</source>
        <translation>이동됨</translation>
    </message>
    <message id="audit_log_verb_revoked">
        <source>Revoked</source>
        <translation>철회됨</translation>
    </message>
    <message id="audit_log_verb_shared">
        <source>Shared</source>
        <translation>공유됨</translation>
    </message>
    <message id="audit_log_verb_synced">
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
    <message id="audit_log_verb_unshared">
        <source>Unshared</source>
        <translation>공유 해제됨</translation>
    </message>
    <message id="audit_log_verb_updated">
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message id="audit_log_verb_viewed">
        <source>Viewed</source>
        <translation>조회됨</translation>
    </message>
    <message id="auth_error_account_not_enabled">
        <source>Your Varnhold AI account is not enabled.Please visit our web platform to create your account using Apple sign-in.</source>
        <translation>Varnhold AI 계정이 활성화되지 않았습니다. Apple 로그인을 사용하여 계정을 생성하려면 웹 플랫폼을 방문하세요.</translation>
    </message>
    <message id="auth_error_email_not_registered">
        <source>This email has not been registered.</source>
        <translation>이 이메일은 등록되지 않았습니다.</translation>
    </message>
    <message id="auth_error_login_failed">
        <source>Login failed. Please try again.</source>
        <translation>로그인에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="auth_error_network">
        <source>Could not reach the service. Check your connection and try again.</source>
        <translation>서비스에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message id="auth_error_password_wrong">
        <source>The password wrong.</source>
        <translation>비밀번호가 잘못되었습니다.</translation>
    </message>
    <message id="auth_error_resend_failed">
        <source>We couldn&apos;t send a new code. Please try again.</source>
        <translation>새 코드를 보내지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="auth_error_server">
        <source>The service had a problem. Please try again in a moment.</source>
        <translation>서비스에 문제가 발생했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="auth_error_timeout">
        <source>The service took too long to answer. Please try again.</source>
        <translation>서비스 응답 시간이 초과되었습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="auth_error_verification_code_incorrect">
        <source>Your login code was incorrect. Please try again.</source>
        <translation>로그인 코드가 올바르지 않습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="auto_build_ai_knowledge">
        <source>Auto build AI knowledge</source>
        <translation>AI 지식 자동 구축</translation>
    </message>
    <message id="btnAdd">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="btnBack">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="btnSendInvites">
        <source>Send invites</source>
        <translation>초대 보내기</translation>
    </message>
    <message id="btnSendInvitesCount">
        <source>Send %1 invites</source>
        <extracomment>%1: number of e-mail addresses in the invitation list</extracomment>
        <translation>%1개 초대 보내기</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="btn_add_context_file">
        <source>Add context file</source>
        <translation>컨텍스트 파일 추가</translation>
    </message>
    <message id="btn_add_folder">
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message id="btn_add_new_folder">
        <source>Add new folder</source>
        <translation>새 폴더 추가</translation>
    </message>
    <message id="btn_apply_filter">
        <source>Apply Filter</source>
        <translation>필터 적용</translation>
    </message>
    <message id="btn_ask">
        <source>Ask</source>
        <translation>질문하기</translation>
    </message>
    <message id="btn_back_to_login">
        <source>Back to login</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message id="btn_build_ai_knowledges">
        <source>Build AI Knowledges</source>
        <translation>AI 지식 구축</translation>
    </message>
    <message id="btn_camera">
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message id="btn_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="btn_cancel_upload">
        <source>Cancel upload</source>
        <translation>업로드 취소</translation>
    </message>
    <message id="btn_change_name">
        <source>Change name</source>
        <translation>이름 변경</translation>
    </message>
    <message id="btn_clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="btn_confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="btn_connect">
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message id="btn_continue">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="btn_continue_upload">
        <source>Continue upload</source>
        <translation>업로드 계속</translation>
    </message>
    <message id="btn_continue_with_apple">
        <source>Continue with Apple</source>
        <translation>Apple로 계속</translation>
    </message>
    <message id="btn_continue_with_google">
        <source>Continue with Google</source>
        <translation>Google로 계속</translation>
    </message>
    <message id="btn_create">
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message id="btn_create_agent">
        <source>Create agent</source>
        <translation>에이전트 만들기</translation>
    </message>
    <message id="btn_create_new_workspace">
        <source>Create new workspace</source>
        <translation>새 워크스페이스 만들기</translation>
    </message>
    <message id="btn_create_tag">
        <source>Create Tag</source>
        <translation>태그 만들기</translation>
    </message>
    <message id="btn_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="btn_delete_forever">
        <source>Delete Forever</source>
        <translation>영구 삭제</translation>
    </message>
    <message id="btn_delete_tag">
        <source>Delete Tag</source>
        <translation>태그 삭제</translation>
    </message>
    <message id="btn_delete_workspace">
        <source>Delete workspace</source>
        <translation>워크스페이스 삭제</translation>
    </message>
    <message id="btn_download">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="btn_edit_tags">
        <source>Edit tags</source>
        <translation>태그 편집</translation>
    </message>
    <message id="btn_empty_trash">
        <source>Empty</source>
        <translation>비우기</translation>
    </message>
    <message id="btn_enter">
        <source>Enter</source>
        <translation>입장</translation>
    </message>
    <message id="btn_invite_members">
        <source>Invite members</source>
        <translation>멤버 초대</translation>
    </message>
    <message id="btn_leave">
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message id="btn_leave_workspace">
        <source>Leave workspace</source>
        <translation>워크스페이스 나가기</translation>
    </message>
    <message id="btn_manage_tags">
        <source>Manage Tags</source>
        <translation>태그 관리</translation>
    </message>
    <message id="btn_move">
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message id="btn_move_to">
        <source>Move to</source>
        <translation>이동</translation>
    </message>
    <message id="btn_ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="btn_open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="btn_open_web">
        <source>Open Web</source>
        <translation>웹에서 열기</translation>
    </message>
    <message id="btn_remove_from_list">
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message id="btn_rename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="btn_replay">
        <source>Replay</source>
        <translation>다시 보기</translation>
    </message>
    <message id="btn_replay_tutorial">
        <source>Replay tutorial</source>
        <translation>튜토리얼 다시 보기</translation>
    </message>
    <message id="btn_resend_verification_code">
        <source>Resend verification code</source>
        <translation>인증 코드 재전송</translation>
    </message>
    <message id="btn_restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="btn_retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="btn_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="btn_select">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="btn_select_from_drive">
        <source>Select from Drive</source>
        <translation>드라이브에서 선택</translation>
    </message>
    <message id="btn_select_from_knowledge">
        <source>Select from Knowledge</source>
        <translation>지식에서 선택</translation>
    </message>
    <message id="btn_select_reference_documents_drive">
        <source>Select reference documents from Drive</source>
        <translation>드라이브에서 참고 문서 선택</translation>
    </message>
    <message id="btn_settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="btn_share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="btn_sign_in">
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message id="btn_skip_step">
        <source>Skip this step</source>
        <translation>이 단계 건너뛰기</translation>
    </message>
    <message id="btn_start_ai_chat">
        <source>Start AI chat</source>
        <translation>AI 채팅 시작</translation>
    </message>
    <message id="btn_start_sample_files">
        <source>Start with Sample Files</source>
        <translation>샘플 파일로 시작하기</translation>
    </message>
    <message id="btn_take_picture">
        <source>Picture</source>
        <translation>사진 보관함</translation>
    </message>
    <message id="btn_try_again">
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="btn_update">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="btn_upload">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="btn_upload_file">
        <source>Upload file</source>
        <translation>파일 업로드</translation>
    </message>
    <message id="btn_upload_files">
        <source>Upload Files</source>
        <translation>파일 업로드</translation>
    </message>
    <message id="btn_upload_own_files">
        <source>Upload My Own Files</source>
        <translation>내 파일 업로드</translation>
    </message>
    <message id="btn_upload_your_own">
        <source>Upload your own</source>
        <translation>직접 업로드</translation>
    </message>
    <message id="btn_view">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="button_add_to_chat">
        <source>Add to Chat</source>
        <translation>채팅에 추가</translation>
    </message>
    <message id="button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="button_close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="button_downgrade">
        <source>Downgrade</source>
        <translation>다운그레이드</translation>
    </message>
    <message id="button_empty_trash">
        <source>Empty Trash</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message id="button_manage_drive">
        <source>Manage Drive</source>
        <translation>드라이브 관리</translation>
    </message>
    <message id="button_manage_members">
        <source>Manage Members</source>
        <translation>멤버 관리</translation>
    </message>
    <message id="button_open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="button_remove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="button_restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="button_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="canvas_a11y_back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="canvas_a11y_more">
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message id="canvas_add_knowledge_all_locations">
        <source>All locations</source>
        <translation>모든 위치</translation>
    </message>
    <message id="canvas_add_knowledge_back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="canvas_add_knowledge_button_add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="canvas_add_knowledge_button_add_folder">
        <source>Add new folder</source>
        <translation>새 폴더 추가</translation>
    </message>
    <message id="canvas_add_knowledge_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="canvas_add_knowledge_empty_folders">
        <source>No folders found</source>
        <translation>폴더를 찾을 수 없습니다</translation>
    </message>
    <message id="canvas_add_knowledge_error_add_failed">
        <source>Failed to add to knowledge</source>
        <translation>지식에 추가하는데 실패했습니다</translation>
    </message>
    <message id="canvas_add_knowledge_error_create_folder">
        <source>Failed to create folder</source>
        <translation>폴더 생성 실패</translation>
    </message>
    <message id="canvas_add_knowledge_error_title">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="canvas_add_knowledge_folder_knowledge">
        <source>Knowledge</source>
        <translation>지식</translation>
    </message>
    <message id="canvas_add_knowledge_folder_limit_message">
        <source>You can create up to 200 folders only.</source>
        <translation>최대 200개의 폴더만 생성할 수 있습니다.</translation>
    </message>
    <message id="canvas_add_knowledge_folder_limit_title">
        <source>Folder Limit Reached</source>
        <translation>폴더 제한 도달</translation>
    </message>
    <message id="canvas_add_knowledge_subtitle">
        <source>Upload to Knowledge to collaborate with your team and let AI learn from this file. Then choose a save location.</source>
        <translation>팀과 협업하고 AI가 이 파일에서 학습할 수 있도록 지식에 업로드하세요. 그런 다음 저장 위치를 선택하세요.</translation>
    </message>
    <message id="canvas_add_knowledge_title">
        <source>Add to Knowledge?</source>
        <translation>지식에 추가하시겠습니까?</translation>
    </message>
    <message id="canvas_add_knowledge_toast_folder_created">
        <source>New folder created</source>
        <translation>새 폴더가 생성되었습니다</translation>
    </message>
    <message id="canvas_badge_draft">
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message id="canvas_badge_view_only">
        <source>View Only</source>
        <translation>보기 전용</translation>
    </message>
    <message id="canvas_button_add_to_knowledge">
        <source>Add to Knowledge</source>
        <translation>지식에 추가</translation>
    </message>
    <message id="canvas_button_copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="canvas_button_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="canvas_button_download">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="canvas_button_new_canvas">
        <source>New canvas</source>
        <translation>새 캔버스</translation>
    </message>
    <message id="canvas_button_rename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="canvas_button_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="canvas_button_share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="canvas_count">
        <source>%1 canvas</source>
        <extracomment>%1: total number of canvases</extracomment>
        <translation>%1 캔버스</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="canvas_dialog_delete_confirm">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="canvas_dialog_delete_message">
        <source>Are you sure you want to delete this canvas? This action cannot be undone.</source>
        <translation>이 캔버스를 삭제하시겠습니까? 이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message id="canvas_dialog_delete_title">
        <source>Delete Canvas</source>
        <translation>캔버스 삭제</translation>
    </message>
    <message id="canvas_dialog_rename_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="canvas_dialog_rename_ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="canvas_dialog_rename_placeholder">
        <source>Enter canvas name</source>
        <translation>캔버스 이름을 입력하세요</translation>
    </message>
    <message id="canvas_dialog_rename_title">
        <source>Change canvas name</source>
        <translation>캔버스 이름 변경</translation>
    </message>
    <message id="canvas_dialog_rename_validation_max">
        <source>Up to 100 characters</source>
        <translation>최대 100자</translation>
    </message>
    <message id="canvas_dialog_rename_validation_required">
        <source>This is required field</source>
        <translation>필수 입력 항목입니다</translation>
    </message>
    <message id="canvas_dialog_unsaved_discard">
        <source>Discard</source>
        <translation>저장 안 함</translation>
    </message>
    <message id="canvas_dialog_unsaved_message">
        <source>You have unsaved changes. Do you want to save them before leaving?</source>
        <translation>저장하지 않은 변경 사항이 있습니다. 나가기 전에 저장하시겠습니까?</translation>
    </message>
    <message id="canvas_dialog_unsaved_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="canvas_dialog_unsaved_title">
        <source>Unsaved changes</source>
        <translation>저장하지 않은 변경 사항</translation>
    </message>
    <message id="canvas_download_cancelled">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="canvas_download_coming_soon">
        <source>Download is coming soon</source>
        <translation>다운로드 기능이 곧 제공됩니다</translation>
    </message>
    <message id="canvas_download_extension_docx">
        <source>.docx</source>
        <translation>.docx</translation>
    </message>
    <message id="canvas_download_extension_pdf">
        <source>.pdf</source>
        <translation>.pdf</translation>
    </message>
    <message id="canvas_download_option_docx">
        <source>Microsoft Word</source>
        <translation>Microsoft Word</translation>
    </message>
    <message id="canvas_download_option_pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="canvas_download_success">
        <source>File saved</source>
        <translation>파일 저장됨</translation>
    </message>
    <message id="canvas_download_title">
        <source>Download as</source>
        <translation>다운로드 형식</translation>
    </message>
    <message id="canvas_editor_placeholder">
        <source>Start writing...</source>
        <translation>작성을 시작하세요...</translation>
    </message>
    <message id="canvas_empty_no_canvas">
        <source>No canvas yet</source>
        <translation>아직 캔버스가 없습니다</translation>
    </message>
    <message id="canvas_empty_no_canvas_found">
        <source>No canvas found</source>
        <translation>캔버스를 찾을 수 없습니다</translation>
    </message>
    <message id="canvas_empty_search_hint">
        <source>Try a different search term</source>
        <translation>다른 검색어를 입력해 보세요</translation>
    </message>
    <message id="canvas_empty_subtitle">
        <source>Your canvas documents will appear here</source>
        <translation>캔버스 문서가 여기에 표시됩니다</translation>
    </message>
    <message id="canvas_error_sync_ai_knowledge_no_document">
        <source>Canvas is not linked to a knowledge document</source>
        <translation>캔버스가 지식 문서와 연결되어 있지 않습니다</translation>
    </message>
    <message id="canvas_label_last_indexing_ai">
        <source>Last indexing AI: %1</source>
        <extracomment>%1: time of the last knowledge indexing, formatted; empty text when absent</extracomment>
        <translation>마지막 AI 인덱싱: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="canvas_label_last_trigger_ai">
        <source>Last trigger AI: %1</source>
        <extracomment>%1: time of the last AI trigger, formatted; empty text when absent</extracomment>
        <translation>마지막 AI 트리거: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="canvas_label_last_update">
        <source>Last update: %1</source>
        <extracomment>%1: time of the last update, formatted</extracomment>
        <translation>최근 업데이트: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="canvas_label_unsaved">
        <source>Unsaved</source>
        <translation>저장 안 됨</translation>
    </message>
    <message id="canvas_link_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="canvas_link_button_done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="canvas_link_button_remove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="canvas_link_placeholder">
        <source>Paste or type a link</source>
        <translation>링크를 붙여넣거나 입력하세요</translation>
    </message>
    <message id="canvas_link_title_add">
        <source>Add link</source>
        <translation>링크 추가</translation>
    </message>
    <message id="canvas_link_title_edit">
        <source>Edit link</source>
        <translation>링크 편집</translation>
    </message>
    <message id="canvas_menu_copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="canvas_menu_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="canvas_menu_download">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="canvas_menu_rename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="canvas_menu_share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="canvas_menu_sync_ai_knowledge">
        <source>Sync AI Knowledge</source>
        <translation>AI 지식 동기화</translation>
    </message>
    <message id="canvas_page_title">
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message id="canvas_readonly_error_canvas_id">
        <source>Canvas ID is required</source>
        <translation>캔버스 ID가 필요합니다</translation>
    </message>
    <message id="canvas_readonly_error_download">
        <source>Failed to download canvas</source>
        <translation>캔버스를 다운로드하지 못했습니다</translation>
    </message>
    <message id="canvas_readonly_error_title">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="canvas_refine_autocomplete">
        <source>Autocomplete</source>
        <translation>자동 완성</translation>
    </message>
    <message id="canvas_refine_autocomplete_desc">
        <source>Continue writing the text</source>
        <translation>이어서 글을 작성합니다</translation>
    </message>
    <message id="canvas_refine_button_insert">
        <source>Insert Below</source>
        <translation>아래에 삽입</translation>
    </message>
    <message id="canvas_refine_button_replace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="canvas_refine_button_try_again">
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="canvas_refine_code_copied">
        <source>Copied!</source>
        <translation>복사됨!</translation>
    </message>
    <message id="canvas_refine_code_copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="canvas_refine_code_lines">
        <source>%1 lines</source>
        <extracomment>%1: number of lines of the code block</extracomment>
        <translation>%1 줄</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="canvas_refine_default_title">
        <source>Refine</source>
        <translation>다듬기</translation>
    </message>
    <message id="canvas_refine_improve_writing">
        <source>Improve Writing</source>
        <translation>글 개선</translation>
    </message>
    <message id="canvas_refine_improve_writing_desc">
        <source>Improve the writing quality, clarity, and style</source>
        <translation>글의 품질, 명확성, 문체를 개선합니다</translation>
    </message>
    <message id="canvas_refine_menu_autocomplete">
        <source>Autocomplete</source>
        <translation>자동 완성</translation>
    </message>
    <message id="canvas_refine_menu_improve_writing">
        <source>Improve writing</source>
        <translation>글 개선</translation>
    </message>
    <message id="canvas_refine_menu_shorten">
        <source>Shorten</source>
        <translation>짧게 줄이기</translation>
    </message>
    <message id="canvas_refine_menu_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>맞춤법 및 문법 수정</translation>
    </message>
    <message id="canvas_refine_menu_summarize">
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message id="canvas_refine_menu_translate">
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message id="canvas_refine_placeholder">
        <source>Modify with a prompt...</source>
        <translation>프롬프트로 수정...</translation>
    </message>
    <message id="canvas_refine_shorten">
        <source>Shorten</source>
        <translation>짧게 줄이기</translation>
    </message>
    <message id="canvas_refine_shorten_desc">
        <source>Make the text more concise</source>
        <translation>텍스트를 더 간결하게 만듭니다</translation>
    </message>
    <message id="canvas_refine_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>맞춤법 및 문법 수정</translation>
    </message>
    <message id="canvas_refine_spelling_grammar_desc">
        <source>Correct errors in the text</source>
        <translation>텍스트의 오류를 수정합니다</translation>
    </message>
    <message id="canvas_refine_state_empty">
        <source>Select an action to refine your text</source>
        <translation>텍스트를 다듬을 작업을 선택하세요</translation>
    </message>
    <message id="canvas_refine_state_error">
        <source>An error occurred</source>
        <translation>오류가 발생했습니다</translation>
    </message>
    <message id="canvas_refine_state_generating">
        <source>Generating...</source>
        <translation>생성 중...</translation>
    </message>
    <message id="canvas_refine_state_processing">
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message id="canvas_refine_summarize">
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message id="canvas_refine_summarize_desc">
        <source>Create a summary of the text</source>
        <translation>텍스트의 요약을 만듭니다</translation>
    </message>
    <message id="canvas_refine_title">
        <source>Refine Selection</source>
        <translation>선택 영역 다듬기</translation>
    </message>
    <message id="canvas_refine_translate">
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message id="canvas_refine_translate_desc">
        <source>Translate to another language</source>
        <translation>다른 언어로 번역합니다</translation>
    </message>
    <message id="canvas_refine_translate_to">
        <source>Translate to</source>
        <translation>번역할 언어</translation>
    </message>
    <message id="canvas_search_placeholder">
        <source>Search canvas...</source>
        <translation>캔버스 검색...</translation>
    </message>
    <message id="canvas_selection_menu_autocomplete">
        <source>Autocomplete</source>
        <translation>자동 완성</translation>
    </message>
    <message id="canvas_selection_menu_placeholder">
        <source>Ask AI to edit the selection...</source>
        <translation>선택 영역 편집을 AI에게 요청하세요...</translation>
    </message>
    <message id="canvas_selection_menu_shorten">
        <source>Shorten</source>
        <translation>짧게 줄이기</translation>
    </message>
    <message id="canvas_selection_menu_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>맞춤법 및 문법 수정</translation>
    </message>
    <message id="canvas_selection_menu_summarization">
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message id="canvas_selection_menu_translate">
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message id="canvas_selection_modify_prompt">
        <source>Modify with a prompt...</source>
        <translation>프롬프트로 수정...</translation>
    </message>
    <message id="canvas_text_too_large">
        <source>This canvas is too large to open. Its text is not shown, and nothing of it is changed.</source>
        <translation>캔버스가 너무 커서 열 수 없습니다. 내용은 표시되지 않으며 변경되지 않습니다.</translation>
    </message>
    <message id="canvas_toast_add_knowledge_success">
        <source>Canvas has been added to Knowledge</source>
        <translation>캔버스가 지식에 추가되었습니다</translation>
    </message>
    <message id="canvas_toast_added_to_knowledge">
        <source>Canvas has been added to Knowledge</source>
        <translation>캔버스가 지식에 추가되었습니다</translation>
    </message>
    <message id="canvas_toast_copied">
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사되었습니다</translation>
    </message>
    <message id="canvas_toast_deleted">
        <source>Canvas deleted successfully</source>
        <translation>캔버스가 삭제되었습니다</translation>
    </message>
    <message id="canvas_toast_name_updated">
        <source>Canvas name updated</source>
        <translation>캔버스 이름이 변경되었습니다</translation>
    </message>
    <message id="canvas_toast_save_failed">
        <source>Failed to save changes</source>
        <translation>변경 사항을 저장하지 못했습니다</translation>
    </message>
    <message id="canvas_toast_saved">
        <source>Canvas saved</source>
        <translation>캔버스가 저장되었습니다</translation>
    </message>
    <message id="canvas_toast_share_created">
        <source>Share link created successfully</source>
        <translation>공유 링크가 성공적으로 생성되었습니다</translation>
    </message>
    <message id="canvas_toast_sync_ai_knowledge_success">
        <source>AI Knowledge sync triggered successfully</source>
        <translation>AI 지식 동기화가 성공적으로 시작되었습니다</translation>
    </message>
    <message id="canvas_toolbar_background_color">
        <source>Background color</source>
        <translation>배경 색</translation>
    </message>
    <message id="canvas_toolbar_block_type">
        <source>Block type</source>
        <translation>블록 유형</translation>
    </message>
    <message id="canvas_toolbar_bold">
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message id="canvas_toolbar_bulleted_list">
        <source>Bulleted list</source>
        <translation>글머리 기호 목록</translation>
    </message>
    <message id="canvas_toolbar_code">
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message id="canvas_toolbar_heading_1">
        <source>Heading 1</source>
        <translation>제목 1</translation>
    </message>
    <message id="canvas_toolbar_heading_2">
        <source>Heading 2</source>
        <translation>제목 2</translation>
    </message>
    <message id="canvas_toolbar_heading_3">
        <source>Heading 3</source>
        <translation>제목 3</translation>
    </message>
    <message id="canvas_toolbar_hide_keyboard">
        <source>Hide keyboard</source>
        <translation>키보드 숨기기</translation>
    </message>
    <message id="canvas_toolbar_italic">
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message id="canvas_toolbar_link_add">
        <source>Add link</source>
        <translation>링크 추가</translation>
    </message>
    <message id="canvas_toolbar_link_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="canvas_toolbar_link_done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="canvas_toolbar_link_edit">
        <source>Edit link</source>
        <translation>링크 편집</translation>
    </message>
    <message id="canvas_toolbar_link_placeholder">
        <source>Paste or type a link</source>
        <translation>링크를 붙여넣거나 입력하세요</translation>
    </message>
    <message id="canvas_toolbar_link_remove">
        <source>Remove link</source>
        <translation>링크 제거</translation>
    </message>
    <message id="canvas_toolbar_numbered_list">
        <source>Numbered list</source>
        <translation>번호 매기기 목록</translation>
    </message>
    <message id="canvas_toolbar_paragraph">
        <source>Paragraph</source>
        <translation>본문</translation>
    </message>
    <message id="canvas_toolbar_quote">
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message id="canvas_toolbar_redo">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="canvas_toolbar_refine">
        <source>Refine with AI</source>
        <translation>AI로 다듬기</translation>
    </message>
    <message id="canvas_toolbar_show_keyboard">
        <source>Show keyboard</source>
        <translation>키보드 보기</translation>
    </message>
    <message id="canvas_toolbar_strikethrough">
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message id="canvas_toolbar_text_color">
        <source>Text color</source>
        <translation>글자 색</translation>
    </message>
    <message id="canvas_toolbar_todo_list">
        <source>To-do list</source>
        <translation>할 일 목록</translation>
    </message>
    <message id="canvas_toolbar_underline">
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message id="canvas_toolbar_undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="code_exec_badge_done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="code_exec_badge_error">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="code_exec_badge_generating">
        <source>Generating…</source>
        <translation>생성 중…</translation>
    </message>
    <message id="code_exec_badge_pending">
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message id="code_exec_badge_running">
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message id="code_exec_complete_header">
        <source>Code complete</source>
        <translation>코드 실행 완료</translation>
    </message>
    <message id="code_exec_executing">
        <source>Executing code…</source>
        <translation>코드 실행 중…</translation>
    </message>
    <message id="code_exec_failed_header">
        <source>Code failed</source>
        <translation>코드 실행 실패</translation>
    </message>
    <message id="code_exec_generating">
        <source>Generating code…</source>
        <translation>코드 생성 중…</translation>
    </message>
    <message id="code_exec_hide_code">
        <source>▲ Hide code</source>
        <translation>▲ 코드 숨기기</translation>
    </message>
    <message id="code_exec_pending_header">
        <source>Code pending</source>
        <translation>코드 대기 중</translation>
    </message>
    <message id="code_exec_show_code">
        <source>▼ Show code</source>
        <translation>▼ 코드 보기</translation>
    </message>
    <message id="coming_soon_ai_connector">
        <source>AI Connectors are coming soon</source>
        <translation>AI 커넥터가 곧 제공됩니다</translation>
    </message>
    <message id="connector_confluence">
        <source>Confluence</source>
        <translation>Confluence</translation>
    </message>
    <message id="connector_confluence_connecting">
        <source>We&apos;re connecting your Confluence content</source>
        <translation>Confluence 콘텐츠를 연결하고 있습니다</translation>
    </message>
    <message id="connector_dialog_disconnect_button">
        <source>Disconnect all users</source>
        <translation>모든 사용자 연결 해제</translation>
    </message>
    <message id="connector_dialog_disconnect_google_message">
        <source>Google data is permanently deleted from Varnhold AI.

The process can take up to 3 hours, and reconnection will only be possible once disconnection is complete.</source>
        <translation>Google 데이터가 Varnhold AI에서 영구적으로 삭제됩니다.

프로세스는 최대 3시간이 소요될 수 있으며, 연결 해제가 완료된 후에만 재연결이 가능합니다.</translation>
    </message>
    <message id="connector_dialog_disconnect_message">
        <source>%1 data is permanently deleted from Varnhold AI.

This action happens immediately, but you can reconnect at any time if you choose.</source>
        <extracomment>%1: display name of the connector (Slack or Gmail)</extracomment>
        <translation>%1 데이터가 Varnhold AI에서 영구적으로 삭제됩니다.

이 작업은 즉시 수행되지만 원하는 경우 언제든지 다시 연결할 수 있습니다.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="connector_dialog_disconnect_title">
        <source>Continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message id="connector_dialog_disconnected_google_info_desc">
        <source>Your Google Drive integration has been fully disconnected. You can reconnect anytime if needed.</source>
        <translation>Google Drive 연동이 완전히 해제되었습니다. 필요하면 언제든지 다시 연결할 수 있습니다.</translation>
    </message>
    <message id="connector_dialog_disconnected_google_info_title">
        <source>Google data will be removed from Varnhold AI</source>
        <translation>Google 데이터가 Varnhold AI에서 삭제됩니다</translation>
    </message>
    <message id="connector_dialog_disconnected_google_title">
        <source>Google Drive has been disconnected
from Varnhold AI</source>
        <translation>Google Drive가 Varnhold AI에서
연결 해제되었습니다</translation>
    </message>
    <message id="connector_dialog_disconnected_info_desc">
        <source>Your %1 integration has been fully disconnected. You can reconnect anytime if needed.</source>
        <translation>%1 연동이 완전히 해제되었습니다. 필요하면 언제든지 다시 연결할 수 있습니다.</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="connector_dialog_disconnected_info_title">
        <source>%1 data will be removed from Varnhold AI</source>
        <translation>%1 데이터가 Varnhold AI에서 삭제됩니다</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="connector_dialog_disconnected_title">
        <source>%1 has been disconnected
from Varnhold AI</source>
        <translation>%1이(가) Varnhold AI에서
연결 해제되었습니다</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="connector_dialog_error_auth_failed">
        <source>Authentication failed. Please check your Admin Console setup and try again.</source>
        <translation>인증에 실패했습니다. 관리 콘솔 설정을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="connector_dialog_error_button_back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="connector_dialog_error_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="connector_dialog_error_button_login_again">
        <source>Log in again</source>
        <translation>다시 로그인</translation>
    </message>
    <message id="connector_dialog_error_button_retry">
        <source>Retry connection</source>
        <translation>다시 연결</translation>
    </message>
    <message id="connector_dialog_error_desc_default">
        <source>We couldn&apos;t connect to Google. Review the steps and try again, or contact the support team.</source>
        <translation>Google에 연결할 수 없습니다. 단계를 검토하고 다시 시도하거나 지원팀에 문의하세요.</translation>
    </message>
    <message id="connector_dialog_error_desc_failed">
        <source>The connection could not be established. Please review the details below and try again.</source>
        <translation>연결을 설정할 수 없습니다. 아래 세부 정보를 검토하고 다시 시도하세요.</translation>
    </message>
    <message id="connector_dialog_error_email_mismatch">
        <source>Account Mismatch Detected

The email address you entered doesn&apos;t match your connected Google account. Please sign in with the correct account to continue.</source>
        <translation>계정 불일치 감지됨

입력한 이메일 주소가 연결된 Google 계정과 일치하지 않습니다. 올바른 계정으로 로그인하여 계속하세요.</translation>
    </message>
    <message id="connector_dialog_error_network">
        <source>Unable to verify credentials due to a network error. Please try again later.</source>
        <translation>네트워크 오류로 인해 자격 증명을 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="connector_dialog_error_not_organization">
        <source>The logged-in Google account does not belong to the connected workspace domain. Please log in with a valid account.</source>
        <translation>로그인한 Google 계정이 연결된 워크스페이스 도메인에 속하지 않습니다. 유효한 계정으로 로그인하세요.</translation>
    </message>
    <message id="connector_dialog_error_not_super_admin">
        <source>The currently logged-in account does not have Google Workspace Super Admin privileges.

Please sign in with a valid Super Admin account and try again.</source>
        <translation>현재 로그인한 계정에 Google Workspace 최고 관리자 권한이 없습니다.

유효한 최고 관리자 계정으로 로그인하고 다시 시도하세요.</translation>
    </message>
    <message id="connector_dialog_error_slack_code_invalid">
        <source>Invalid authorization code. Please try again.</source>
        <translation>잘못된 인증 코드입니다. 다시 시도하세요.</translation>
    </message>
    <message id="connector_dialog_error_slack_connected">
        <source>This Slack workspace is already connected.</source>
        <translation>이 Slack 워크스페이스는 이미 연결되어 있습니다.</translation>
    </message>
    <message id="connector_dialog_error_slack_no_permission">
        <source>You need to be an owner or admin to connect Slack. Please contact your workspace administrator.</source>
        <translation>Slack을 연결하려면 소유자 또는 관리자여야 합니다. 워크스페이스 관리자에게 문의하세요.</translation>
    </message>
    <message id="connector_dialog_error_slack_not_matching">
        <source>The Slack team does not match. Please connect the correct Slack workspace.</source>
        <translation>Slack 팀이 일치하지 않습니다. 올바른 Slack 워크스페이스를 연결하세요.</translation>
    </message>
    <message id="connector_dialog_error_title_default">
        <source>Connection Error</source>
        <translation>연결 오류</translation>
    </message>
    <message id="connector_dialog_error_title_failed">
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message id="connector_dialog_manage_drives_confirm_message">
        <source>The Google Drive connection will be reset. This may take up to 36 hours, and AI answers will be unavailable until the process is complete.</source>
        <translation>Google Drive 연결이 재설정됩니다. 최대 36시간이 소요될 수 있으며 프로세스가 완료될 때까지 AI 답변을 사용할 수 없습니다.</translation>
    </message>
    <message id="connector_dialog_manage_drives_confirm_title">
        <source>Continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message id="connector_dialog_manage_drives_desc">
        <source>Connecting more drives helps provide more relevant and useful AI responses</source>
        <translation>더 많은 드라이브를 연결하면 더 관련성 높고 유용한 AI 응답을 제공하는 데 도움이 됩니다</translation>
    </message>
    <message id="connector_dialog_manage_drives_title">
        <source>Select Drives to Connect</source>
        <translation>연결할 드라이브 선택</translation>
    </message>
    <message id="connector_dialog_permission_desc">
        <source>Only the workspace owner or admin can connect apps. Please request access from the workspace owner.</source>
        <translation>워크스페이스 소유자 또는 관리자만 앱을 연결할 수 있습니다. 워크스페이스 소유자에게 액세스를 요청하세요.</translation>
    </message>
    <message id="connector_dialog_permission_title">
        <source>You don&apos;t have permission</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message id="connector_dialog_slack_already_connected_button_another">
        <source>Connect another slack workspace</source>
        <translation>다른 Slack 워크스페이스 연결</translation>
    </message>
    <message id="connector_dialog_slack_already_connected_desc">
        <source>To proceed, ask an admin to disconnect it from the other Varnhold workspace, or choose a different Slack workspace.</source>
        <translation>계속하려면 관리자에게 다른 Varnhold 워크스페이스에서 연결을 해제하도록 요청하거나 다른 Slack 워크스페이스를 선택하세요.</translation>
    </message>
    <message id="connector_dialog_slack_already_connected_title">
        <source>This Slack workspace is already connected to another Varnhold workspace</source>
        <translation>이 Slack 워크스페이스는 이미 다른 Varnhold 워크스페이스에 연결되어 있습니다</translation>
    </message>
    <message id="connector_dialog_success_button">
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message id="connector_dialog_success_step2_drive">
        <source>Varnhold will be able to search and answer questions across Varnhold and Google Drive Knowledge</source>
        <translation>Varnhold은 Varnhold 및 Google Drive 지식 전반에 걸쳐 검색하고 질문에 답할 수 있습니다</translation>
    </message>
    <message id="connector_dialog_success_step2_gmail">
        <source>Varnhold will be able to search and answer questions across Varnhold and Gmail Knowledge</source>
        <translation>Varnhold은 Varnhold 및 Gmail 지식 전반에 걸쳐 검색하고 질문에 답할 수 있습니다</translation>
    </message>
    <message id="connector_dialog_success_step2_slack">
        <source>Varnhold will be able to search and answer questions across Varnhold and Slack Knowledge</source>
        <translation>Varnhold은 Varnhold 및 Slack 지식 전반에 걸쳐 검색하고 질문에 답할 수 있습니다</translation>
    </message>
    <message id="connector_dialog_success_subtitle">
        <source>What happens next:</source>
        <translation>다음 단계:</translation>
    </message>
    <message id="connector_dialog_success_title">
        <source>You&apos;re done!</source>
        <translation>완료되었습니다!</translation>
    </message>
    <message id="connector_drive_permissions_respected">
        <source>Drive permissions are strictly respected</source>
        <translation>Drive 권한이 엄격하게 준수됩니다</translation>
    </message>
    <message id="connector_drive_privacy_notice">
        <source>Varnhold does not train its models on your Drive data</source>
        <translation>Varnhold은 Drive 데이터로 모델을 학습하지 않습니다</translation>
    </message>
    <message id="connector_drive_shared">
        <source>Shared drive content</source>
        <translation>공유 드라이브 콘텐츠</translation>
    </message>
    <message id="connector_drive_shared_description">
        <source>Files in Shared Drives, subject to each member&apos;s access permissions.</source>
        <translation>각 멤버의 액세스 권한에 따라 공유 드라이브의 파일.</translation>
    </message>
    <message id="connector_drive_user_owned">
        <source>User-owned content</source>
        <translation>사용자 소유 콘텐츠</translation>
    </message>
    <message id="connector_drive_user_owned_description">
        <source>Files in each user&apos;s My Drive.</source>
        <translation>각 사용자의 내 드라이브에 있는 파일.</translation>
    </message>
    <message id="connector_error_failed_to_load_drives">
        <source>Failed to load drives</source>
        <translation>드라이브 로드 실패</translation>
    </message>
    <message id="connector_error_tap_to_retry">
        <source>Tap to retry</source>
        <translation>탭하여 다시 시도</translation>
    </message>
    <message id="connector_gdrive_connecting">
        <source>We&apos;re connecting your Google Drive content</source>
        <translation>Google Drive 콘텐츠를 연결하고 있습니다</translation>
    </message>
    <message id="connector_gmail">
        <source>Gmail</source>
        <translation>Gmail</translation>
    </message>
    <message id="connector_gmail_connecting">
        <source>We&apos;re connecting your Gmail content</source>
        <translation>Gmail 콘텐츠를 연결하고 있습니다</translation>
    </message>
    <message id="connector_gmail_permissions_respected">
        <source>Gmail permissions are strictly respected</source>
        <translation>Gmail 권한이 엄격하게 준수됩니다</translation>
    </message>
    <message id="connector_gmail_privacy_notice">
        <source>Varnhold does not train its models on your Gmail data</source>
        <translation>Varnhold은 Gmail 데이터로 모델을 학습하지 않습니다</translation>
    </message>
    <message id="connector_google_drive">
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message id="connector_google_drive_connecting">
        <source>We&apos;re connecting your Google Drive content</source>
        <translation>Google Drive 콘텐츠를 연결하고 있습니다</translation>
    </message>
    <message id="connector_main_description">
        <source>Link your favorite tools to Varnhold AI for insights from your data.</source>
        <translation>데이터에서 통찰력을 얻기 위해 즐겨 사용하는 도구를 Varnhold AI에 연결하세요.</translation>
    </message>
    <message id="connector_menu_connected_channels">
        <source>Connected channels</source>
        <translation>연결된 채널</translation>
    </message>
    <message id="connector_menu_disconnect">
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message id="connector_menu_manage_drives">
        <source>Manage Drives</source>
        <translation>드라이브 관리</translation>
    </message>
    <message id="connector_menu_remove_connection">
        <source>Remove Connection</source>
        <translation>연결 제거</translation>
    </message>
    <message id="connector_section_connect_apps">
        <source>Connect your apps</source>
        <translation>앱 연결</translation>
    </message>
    <message id="connector_section_connected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="connector_setup_required">
        <source>Google Workspace Console Setup Required</source>
        <translation>Google Workspace 콘솔 설정 필요</translation>
    </message>
    <message id="connector_slack">
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message id="connector_slack_connecting">
        <source>We&apos;re connecting your Slack content</source>
        <translation>Slack 콘텐츠를 연결하고 있습니다</translation>
    </message>
    <message id="connector_slack_manual_open_hint">
        <source>If it doesn&apos;t open automatically, click here to retry.</source>
        <translation>자동으로 열리지 않으면 여기를 클릭하여 다시 시도하세요.</translation>
    </message>
    <message id="connector_slack_no_permission_instruction">
        <source>Follow Slack&apos;s instructions to request access. After approval, revisit the connect menu to continue setup.</source>
        <translation>Slack의 지침에 따라 액세스를 요청하세요. 승인 후 연결 메뉴를 다시 방문하여 설정을 계속하세요.</translation>
    </message>
    <message id="connector_slack_opens_new_tab">
        <source>Slack will open in a new tab</source>
        <translation>Slack이 새 탭에서 열립니다</translation>
    </message>
    <message id="connector_slack_owner_instruction">
        <source>Follow Slack&apos;s instructions to connect. Then return to this window, and the process will continue automatically.</source>
        <translation>Slack의 지침에 따라 연결하세요. 그런 다음 이 창으로 돌아오면 프로세스가 자동으로 계속됩니다.</translation>
    </message>
    <message id="connector_slack_permissions_respected">
        <source>Slack permissions are strictly respected.</source>
        <translation>Slack 권한이 엄격하게 준수됩니다.</translation>
    </message>
    <message id="connector_slack_privacy_notice">
        <source>Varnhold does not train its models on your Slack data</source>
        <translation>Varnhold은 Slack 데이터로 모델을 학습하지 않습니다</translation>
    </message>
    <message id="connector_status_connected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="connector_status_connecting_percent">
        <source>Connecting %1%...</source>
        <extracomment>%1: connection progress in percent</extracomment>
        <translation>연결 중 %1%...</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="connector_status_connection_failed">
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message id="connector_status_disconnecting">
        <source>Disconnecting...</source>
        <translation>연결 해제 중...</translation>
    </message>
    <message id="connector_status_login_required">
        <source>Login required</source>
        <translation>로그인 필요</translation>
    </message>
    <message id="connector_status_no_channel_selected">
        <source>No channel selected</source>
        <translation>선택된 채널 없음</translation>
    </message>
    <message id="connector_status_not_connected">
        <source>Not Connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message id="connector_step_admin_console_path">
        <source>Security &gt; API Controls &gt; Domain-Wide Delegation</source>
        <translation>보안 &gt; API 제어 &gt; 도메인 전체 위임</translation>
    </message>
    <message id="connector_step_config_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="connector_step_config_button_confirm">
        <source>Confirm connection</source>
        <translation>연결 확인</translation>
    </message>
    <message id="connector_step_config_button_copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="connector_step_config_button_copy_all">
        <source>Copy all</source>
        <translation>모두 복사</translation>
    </message>
    <message id="connector_step_config_label_client_id">
        <source>Client ID</source>
        <translation>클라이언트 ID</translation>
    </message>
    <message id="connector_step_config_label_oauth_scopes">
        <source>OAuth Scopes</source>
        <translation>OAuth 범위</translation>
    </message>
    <message id="connector_step_config_slack_step1_desc_link">
        <source>Click here to retry.</source>
        <translation>여기를 클릭하여 다시 시도하세요.</translation>
    </message>
    <message id="connector_step_config_slack_step1_desc_prefix">
        <source>If it doesn&apos;t open automatically, </source>
        <translation>자동으로 열리지 않으면 </translation>
    </message>
    <message id="connector_step_config_slack_step1_title">
        <source>Slack will open in a new tab</source>
        <translation>Slack이 새 탭에서 열립니다</translation>
    </message>
    <message id="connector_step_config_slack_step2_desc">
        <source>Follow Slack&apos;s instructions to connect. Then return to this window, and the process will continue automatically.</source>
        <translation>Slack의 지침에 따라 연결하세요. 그런 다음 이 창으로 돌아오면 프로세스가 자동으로 계속됩니다.</translation>
    </message>
    <message id="connector_step_config_slack_step2_title">
        <source>If you are a Slack workspace owner</source>
        <translation>Slack 워크스페이스 소유자인 경우</translation>
    </message>
    <message id="connector_step_config_slack_step3_desc">
        <source>Follow Slack&apos;s instructions to request access. After approval, revisit the connect menu to continue setup.</source>
        <translation>Slack의 지침에 따라 액세스를 요청하세요. 승인 후 연결 메뉴를 다시 방문하여 설정을 계속하세요.</translation>
    </message>
    <message id="connector_step_config_slack_step3_title">
        <source>If you don&apos;t have permission to install external apps</source>
        <translation>외부 앱을 설치할 권한이 없는 경우</translation>
    </message>
    <message id="connector_step_config_step1_bullet1">
        <source>In the Admin Console, go to: Security &gt; API Controls &gt; Domain-Wide Delegation</source>
        <translation>관리 콘솔에서 다음으로 이동: 보안 &gt; API 제어 &gt; 도메인 전체 위임</translation>
    </message>
    <message id="connector_step_config_step1_bullet2">
        <source>Click: Add new</source>
        <translation>클릭: 새로 추가</translation>
    </message>
    <message id="connector_step_config_step1_title">
        <source>Open Google Admin Console</source>
        <translation>Google 관리 콘솔 열기</translation>
    </message>
    <message id="connector_step_config_step2_title">
        <source>Enter the Client ID and Scopes below</source>
        <translation>아래에 클라이언트 ID와 범위 입력</translation>
    </message>
    <message id="connector_step_config_step3_desc">
        <source>Confirm and save the new API client setup.

Once setup is complete, return to this screen and click Confirm connection to finish</source>
        <translation>새 API 클라이언트 설정을 확인하고 저장합니다.

설정이 완료되면 이 화면으로 돌아와 연결 확인을 클릭하여 완료하세요</translation>
    </message>
    <message id="connector_step_config_step3_title">
        <source>Save the configuration</source>
        <translation>구성 저장</translation>
    </message>
    <message id="connector_step_config_title_gmail">
        <source>Follow the steps below in your browser</source>
        <translation>브라우저에서 아래 단계를 따르세요</translation>
    </message>
    <message id="connector_step_config_title_slack">
        <source>Follow Slack&apos;s prompts
in your browser</source>
        <translation>브라우저에서 Slack의
안내를 따르세요</translation>
    </message>
    <message id="connector_step_config_toast_copied">
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사되었습니다</translation>
    </message>
    <message id="connector_step_connecting_title_drive">
        <source>Connecting Google Drive from Varnhold</source>
        <translation>Varnhold에서 Google Drive 연결 중</translation>
    </message>
    <message id="connector_step_connecting_title_gmail">
        <source>Connecting Gmail from Varnhold</source>
        <translation>Varnhold에서 Gmail 연결 중</translation>
    </message>
    <message id="connector_step_connecting_title_slack">
        <source>Select Channels to Connect</source>
        <translation>연결할 채널 선택</translation>
    </message>
    <message id="connector_step_enter_client_id">
        <source>Enter the Client ID and Scopes below</source>
        <translation>아래에 클라이언트 ID와 범위 입력</translation>
    </message>
    <message id="connector_step_intro_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="connector_step_intro_button_start">
        <source>Start connection</source>
        <translation>연결 시작</translation>
    </message>
    <message id="connector_step_intro_drive_title">
        <source>Getting Started with Varnhold AI on
Google Drive</source>
        <translation>Google Drive에서
Varnhold AI 시작하기</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_drive_desc">
        <source>AI responses are based only on the files you have access to in Google Drive.</source>
        <translation>AI 응답은 Google Drive에서 액세스할 수 있는 파일만을 기반으로 합니다.</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_drive_title">
        <source>Drive permissions are strictly respected</source>
        <translation>Drive 권한이 엄격하게 준수됩니다</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_gmail_desc">
        <source>AI responses are based only on the emails sent or received by the authenticated Gmail account.
Members cannot access or reference emails outside their own account, even if they belong to the same Google Workspace.</source>
        <translation>AI 응답은 인증된 Gmail 계정으로 발송 또는 수신된 이메일만을 기반으로 합니다.
멤버는 같은 Google Workspace에 속하더라도 자신의 계정 외부의 이메일에 액세스하거나 참조할 수 없습니다.</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_gmail_title">
        <source>Gmail permissions are strictly respected</source>
        <translation>Gmail 권한이 엄격하게 준수됩니다</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_slack_desc">
        <source>Members can only receive AI responses based on the messages and channels they are authorized to access.</source>
        <translation>멤버는 액세스 권한이 있는 메시지와 채널만을 기반으로 AI 응답을 받을 수 있습니다.</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_slack_title">
        <source>Slack permissions are strictly respected.</source>
        <translation>Slack 권한이 엄격하게 준수됩니다.</translation>
    </message>
    <message id="connector_step_intro_feature_privacy_drive">
        <source>Varnhold does not train its models on your Drive data</source>
        <translation>Varnhold은 Drive 데이터로 모델을 학습하지 않습니다</translation>
    </message>
    <message id="connector_step_intro_feature_privacy_gmail">
        <source>Varnhold does not train its models on your Gmail data</source>
        <translation>Varnhold은 Gmail 데이터로 모델을 학습하지 않습니다</translation>
    </message>
    <message id="connector_step_intro_feature_privacy_slack">
        <source>Varnhold does not train its models on your Slack data</source>
        <translation>Varnhold은 Slack 데이터로 모델을 학습하지 않습니다</translation>
    </message>
    <message id="connector_step_intro_feature_setup_desc">
        <source>Click &quot;Start Connection&quot; to begin setup in your Google Workspace Admin Console.</source>
        <translation>&quot;연결 시작&quot;을 클릭하여 Google Workspace 관리 콘솔에서 설정을 시작하세요.</translation>
    </message>
    <message id="connector_step_intro_feature_setup_title">
        <source>Google Workspace Console Setup Required</source>
        <translation>Google Workspace 콘솔 설정 필요</translation>
    </message>
    <message id="connector_step_intro_feature_slack_new_tab_desc">
        <source>Click &quot;Start Connection&quot; below, then authenticate and agree to the terms of service in the new tab.</source>
        <translation>아래 &quot;연결 시작&quot;을 클릭한 다음 새 탭에서 인증하고 서비스 약관에 동의하세요.</translation>
    </message>
    <message id="connector_step_intro_feature_slack_new_tab_title">
        <source>Slack will open in a new tab</source>
        <translation>Slack이 새 탭에서 열립니다</translation>
    </message>
    <message id="connector_step_intro_gmail_title">
        <source>Getting Started with Varnhold AI on
Google workspace</source>
        <translation>Google workspace에서
Varnhold AI 시작하기</translation>
    </message>
    <message id="connector_step_intro_slack_title">
        <source>Getting Started with Varnhold AI on
Slack</source>
        <translation>Slack에서
Varnhold AI 시작하기</translation>
    </message>
    <message id="connector_step_open_admin_console">
        <source>Open Google Admin Console</source>
        <translation>Google 관리 콘솔 열기</translation>
    </message>
    <message id="connector_step_save_config">
        <source>Save the configuration</source>
        <translation>구성 저장</translation>
    </message>
    <message id="connector_step_select_channels_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="connector_step_select_channels_button_confirm">
        <source>Confirm selection</source>
        <translation>선택 확인</translation>
    </message>
    <message id="connector_step_select_channels_change_workspace">
        <source>Change your Slack workspace</source>
        <translation>Slack 워크스페이스 변경</translation>
    </message>
    <message id="connector_step_select_channels_dropdown_placeholder">
        <source>Search available channels</source>
        <translation>사용 가능한 채널 검색</translation>
    </message>
    <message id="connector_step_select_channels_no_channels">
        <source>No channels found. Please invite @VarnholdAI to channels first.</source>
        <translation>채널을 찾을 수 없습니다. 먼저 채널에 @VarnholdAI를 초대하세요.</translation>
    </message>
    <message id="connector_step_select_channels_step1_desc">
        <source>To use Varnhold AI in Slack, invite the Varnhold AI bot to each channel you want to connect.</source>
        <translation>Slack에서 Varnhold AI를 사용하려면 연결하려는 각 채널에 Varnhold AI 봇을 초대하세요.</translation>
    </message>
    <message id="connector_step_select_channels_step1_slack_command">
        <source>In Slack, open the channel and type:</source>
        <translation>Slack에서 채널을 열고 다음을 입력하세요:</translation>
    </message>
    <message id="connector_step_select_channels_step1_title">
        <source>Invite the Varnhold AI bot to specific channels</source>
        <translation>특정 채널에 Varnhold AI 봇 초대</translation>
    </message>
    <message id="connector_step_select_channels_step2_desc">
        <source>Then click Refresh below to update the list.
Varnhold AI only accesses messages in channels where it has been invited.</source>
        <translation>그런 다음 아래 새로 고침을 클릭하여 목록을 업데이트하세요.
Varnhold AI는 초대된 채널의 메시지에만 액세스합니다.</translation>
    </message>
    <message id="connector_step_select_channels_step2_title">
        <source>Select channels to use with Varnhold AI</source>
        <translation>Varnhold AI와 함께 사용할 채널 선택</translation>
    </message>
    <message id="connector_step_select_channels_step3_desc">
        <source>Access follows Slack membership &amp; roles.</source>
        <translation>액세스는 Slack 멤버십 및 역할을 따릅니다.</translation>
    </message>
    <message id="connector_step_select_channels_step3_title">
        <source>Use permissions from Slack</source>
        <translation>Slack의 권한 사용</translation>
    </message>
    <message id="connector_step_select_channels_subtitle">
        <source>Successfully connected to your Slack workspace</source>
        <translation>Slack 워크스페이스에 성공적으로 연결되었습니다</translation>
    </message>
    <message id="connector_step_select_channels_title">
        <source>Connect Slack Channels to Varnhold AI</source>
        <translation>Varnhold AI에 Slack 채널 연결</translation>
    </message>
    <message id="connector_step_select_drives_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="connector_step_select_drives_button_confirm">
        <source>Confirm selection</source>
        <translation>선택 확인</translation>
    </message>
    <message id="connector_step_select_drives_desc">
        <source>Connecting more drives helps provide more relevant and useful AI responses</source>
        <translation>더 많은 드라이브를 연결하면 더 관련성 높고 유용한 AI 응답을 제공하는 데 도움이 됩니다</translation>
    </message>
    <message id="connector_step_select_drives_shared">
        <source>Shared drive content</source>
        <translation>공유 드라이브 콘텐츠</translation>
    </message>
    <message id="connector_step_select_drives_shared_desc">
        <source>Files in Shared Drives, subject to each member&apos;s access permissions.</source>
        <translation>각 멤버의 액세스 권한에 따라 공유 드라이브의 파일.</translation>
    </message>
    <message id="connector_step_select_drives_title">
        <source>Select Drives to Connect</source>
        <translation>연결할 드라이브 선택</translation>
    </message>
    <message id="connector_step_select_drives_user_owned">
        <source>User-owned content</source>
        <translation>사용자 소유 콘텐츠</translation>
    </message>
    <message id="connector_step_select_drives_user_owned_desc">
        <source>Files in each user&apos;s My Drive.</source>
        <translation>각 사용자의 내 드라이브에 있는 파일.</translation>
    </message>
    <message id="connector_sync_time_estimate">
        <source>This could take a few minutes</source>
        <translation>몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message id="connector_sync_wait_message">
        <source>This could take a few minutes</source>
        <translation>몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message id="connector_time_updated_day">
        <source>Updated a day</source>
        <translation>하루 전 업데이트됨</translation>
    </message>
    <message id="connector_time_updated_days">
        <source>Updated %1 days</source>
        <extracomment>%1: whole days since the last sync (2 or more; 1 uses `connector_time_updated_day`)</extracomment>
        <translation>%1일 전 업데이트됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="connector_time_updated_hour">
        <source>Updated an hour</source>
        <translation>한 시간 전 업데이트됨</translation>
    </message>
    <message id="connector_time_updated_hours">
        <source>Updated %1 hours</source>
        <extracomment>%1: whole hours since the last sync (2 to 24; 1 uses `connector_time_updated_hour`)</extracomment>
        <translation>%1시간 전 업데이트됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="connector_time_updated_recently">
        <source>Updated recently</source>
        <translation>최근 업데이트됨</translation>
    </message>
    <message id="connector_type_gmail">
        <source>Gmail</source>
        <translation>Gmail</translation>
    </message>
    <message id="connector_type_google_drive">
        <source>Google drive</source>
        <translation>Google 드라이브</translation>
    </message>
    <message id="connector_type_slack">
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message id="context_files_label">
        <source>Context files</source>
        <translation>컨텍스트 파일</translation>
    </message>
    <message id="context_sheet_title">
        <source>Select context files</source>
        <translation>컨텍스트 파일 선택</translation>
    </message>
    <message id="create_agent_hint_description">
        <source>Describe what this agent does</source>
        <translation>이 에이전트가 하는 일을 설명하세요</translation>
    </message>
    <message id="create_agent_hint_name">
        <source>Enter agent name</source>
        <translation>에이전트 이름을 입력하세요</translation>
    </message>
    <message id="create_agent_label_trying_to_achieve">
        <source>What are you trying to achieve?</source>
        <translation>무엇을 달성하려고 하나요?</translation>
    </message>
    <message id="create_agent_label_working_on">
        <source>What are you working on?</source>
        <translation>어떤 작업을 하고 있나요?</translation>
    </message>
    <message id="create_agent_title">
        <source>Create Agent</source>
        <translation>에이전트 만들기</translation>
    </message>
    <message id="create_new_tag_title">
        <source>Create New Tag</source>
        <translation>새 태그 만들기</translation>
    </message>
    <message id="delete_config_delete_shared_failed">
        <source>Failed to delete</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message id="delete_config_delete_shared_message">
        <source>Deleting it will remove it from this shared 
 folder and move it to the Workspace Trash, 
 suspending access for all members.
 Do you want to continue?</source>
        <translation>삭제하면 공유 폴더에서 제거되고 워크스페이스 휴지통으로 이동되며,
 모든 멤버의 접근이 중단됩니다.
 계속하시겠습니까?</translation>
    </message>
    <message id="delete_config_delete_shared_success_one">
        <source>1 item has been deleted</source>
        <translation>1개 항목이 삭제되었습니다</translation>
    </message>
    <message id="delete_config_delete_shared_success_other">
        <source>%1 items have been deleted</source>
        <extracomment>%1: number of items deleted (the `_one` key serves a count of 1)</extracomment>
        <translation>%1개 항목이 삭제되었습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_delete_shared_title">
        <source>Delete this item(s)?</source>
        <translation>이 항목을 삭제하시겠습니까?</translation>
    </message>
    <message id="delete_config_mixed_confirm">
        <source>Proceed</source>
        <translation>진행</translation>
    </message>
    <message id="delete_config_mixed_failed">
        <source>Failed to delete the selected items</source>
        <translation>선택한 항목을 삭제하지 못했습니다</translation>
    </message>
    <message id="delete_config_mixed_success_one">
        <source>1 item has been removed</source>
        <translation>1개 항목이 제거되었습니다</translation>
    </message>
    <message id="delete_config_mixed_success_other">
        <source>%1 items have been removed</source>
        <extracomment>%1: number of items removed (the `_one` key serves a count of 1)</extracomment>
        <translation>%1개 항목이 제거되었습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_mixed_title">
        <source>Proceed with selected items?</source>
        <translation>선택한 항목을 진행하시겠습니까?</translation>
    </message>
    <message id="delete_config_move_to_trash_confirm">
        <source>Move to trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message id="delete_config_move_to_trash_failed">
        <source>Failed to move to trash</source>
        <translation>휴지통으로 이동하지 못했습니다</translation>
    </message>
    <message id="delete_config_move_to_trash_message_one">
        <source>1 item will be permanently deleted after 30 days.</source>
        <translation>1개 항목이 30일 후 영구 삭제됩니다.</translation>
    </message>
    <message id="delete_config_move_to_trash_message_other">
        <source>%1 items will be permanently deleted after 30 days.</source>
        <extracomment>%1: number of items (the `_one` key serves a count of 1)</extracomment>
        <translation>%1개 항목이 30일 후 영구 삭제됩니다.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_move_to_trash_success_one">
        <source>1 item moved to trash</source>
        <translation>1개 항목이 휴지통으로 이동되었습니다</translation>
    </message>
    <message id="delete_config_move_to_trash_success_other">
        <source>%1 items moved to trash</source>
        <extracomment>%1: number of items moved (the `_one` key serves a count of 1)</extracomment>
        <translation>%1개 항목이 휴지통으로 이동되었습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_move_to_trash_title">
        <source>Move to trash?</source>
        <translation>휴지통으로 이동?</translation>
    </message>
    <message id="delete_config_remove_from_list_confirm">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="delete_config_remove_from_list_failed">
        <source>Failed to remove from the list</source>
        <translation>목록에서 제거하지 못했습니다</translation>
    </message>
    <message id="delete_config_remove_from_list_message">
        <source>This will only remove your access. The original file/folder will remain intact, and other members can still access it. You will need to request permission again to regain access.</source>
        <translation>이 작업은 귀하의 접근만 제거합니다. 원본 파일/폴더는 그대로 유지되며 다른 멤버는 여전히 접근할 수 있습니다. 접근 권한을 다시 얻으려면 권한을 다시 요청해야 합니다.</translation>
    </message>
    <message id="delete_config_remove_from_list_success">
        <source>Removed from your list</source>
        <translation>목록에서 제거되었습니다</translation>
    </message>
    <message id="delete_config_remove_from_list_title">
        <source>Remove from your list?</source>
        <translation>목록에서 제거하시겠습니까?</translation>
    </message>
    <message id="dialog_ai_connector_description">
        <source>Connect Google Drive, Gmail, and Slack so the AI can answer from your workspace data.</source>
        <translation>Google Drive, Gmail, Slack을 연결하면 AI가 워크스페이스 데이터를 기반으로 답변합니다.</translation>
    </message>
    <message id="dialog_ai_connector_title">
        <source>AI Connectors</source>
        <translation>AI 커넥터</translation>
    </message>
    <message id="dialog_already_built_ai_knowledge">
        <source>You have already built this to AI Knowledge.</source>
        <translation>이미 AI 지식으로 구축되었습니다.</translation>
    </message>
    <message id="dialog_cancel_invitation_message">
        <source>The invitation link will expire immediately and the member will be removed from the pending list.</source>
        <translation>초대 링크가 즉시 만료되고 대기 중인 목록에서 멤버가 제거됩니다.</translation>
    </message>
    <message id="dialog_cancel_invitation_title">
        <source>Cancel invitation?</source>
        <translation>초대를 취소하시겠습니까?</translation>
    </message>
    <message id="dialog_change_name_title">
        <source>Change name</source>
        <translation>이름 변경</translation>
    </message>
    <message id="dialog_change_role_title">
        <source>Are you sure you want to change your role to %1?</source>
        <extracomment>%1: label of the new role</extracomment>
        <translation>역할을 %1(으)로 변경하시겠습니까?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_confirm_cancel_upload">
        <source>Cancel upload?</source>
        <translation>업로드 취소하시겠습니까?</translation>
    </message>
    <message id="dialog_confirm_cancel_upload_message">
        <source>Your upload is not complete. Would you like to cancel the upload?</source>
        <translation>업로드가 완료되지 않았습니다. 업로드를 취소하시겠습니까?</translation>
    </message>
    <message id="dialog_delete_agent_title">
        <source>Delete this agent?</source>
        <translation>이 에이전트를 삭제하시겠습니까?</translation>
    </message>
    <message id="dialog_delete_agent_warning">
        <source>Agent %1 will be permanently deleted</source>
        <extracomment>%1: name of the agent</extracomment>
        <translation>에이전트 %1이(가) 영구적으로 삭제됩니다</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_canvas_title">
        <source>Delete Canvas</source>
        <translation>캔버스 삭제</translation>
    </message>
    <message id="dialog_delete_conversation_message">
        <source>Once deleted, it cannot be restored.</source>
        <translation>삭제하면 복원할 수 없습니다.</translation>
    </message>
    <message id="dialog_delete_conversation_title">
        <source>Delete this conversation?</source>
        <translation>이 대화를 삭제하시겠습니까?</translation>
    </message>
    <message id="dialog_delete_conversation_warning">
        <source>This action cannot be undone.</source>
        <translation>이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message id="dialog_delete_files_my_files">
        <source>My files — %1 item(s)</source>
        <extracomment>%1: number of own files and folders selected, as text</extracomment>
        <translation>내 파일 — %1개 항목</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_files_shared_files">
        <source>Shared files — %1 item(s)</source>
        <extracomment>%1: number of shared items selected, as text</extracomment>
        <translation>공유 파일 — %1개 항목</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_files_title">
        <source>Delete files?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message id="dialog_delete_files_warning">
        <source>%1 %2 will be permanently deleted. This action cannot be undone.</source>
        <translation>%1개의 %2이(가) 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다.</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_group_title">
        <source>Delete this group?</source>
        <translation>이 그룹을 삭제하시겠습니까?</translation>
    </message>
    <message id="dialog_delete_group_warning">
        <source>Once deleted, it cannot be restored.</source>
        <translation>삭제하면 복원할 수 없습니다.</translation>
    </message>
    <message id="dialog_delete_item_message">
        <source>This %1 will be permanently deleted. This action cannot be undone.</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>이 %1이(가) 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_item_title">
        <source>Delete this %1?</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>이 %1을(를) 삭제하시겠습니까?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_item_warning">
        <source>This %1 will be permanently deleted. This action cannot be undone.</source>
        <translation>이 %1이(가) 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다.</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_my_files_desc">
        <source>Deleted for everyone and moved to Trash</source>
        <translation>모두에게서 삭제되고 휴지통으로 이동</translation>
    </message>
    <message id="dialog_delete_selected_message">
        <source>%1 %2 will be permanently deleted. This action cannot be undone.</source>
        <extracomment>%1 number of selected items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1개의 %2이(가) 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다.</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_selected_title">
        <source>Delete selected files?</source>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message id="dialog_delete_shared_files_desc">
        <source>Removed from your list (original remains)</source>
        <translation>목록에서 제거됨 (원본은 유지)</translation>
    </message>
    <message id="dialog_delete_tag_message">
        <source>Are you sure you want to delete the tag %1?</source>
        <extracomment>%1: name of the tag</extracomment>
        <translation>%1 태그를 삭제하시겠습니까?</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_tag_subtitle">
        <source>This action cannot be undone</source>
        <translation>이 작업은 취소할 수 없습니다</translation>
    </message>
    <message id="dialog_delete_tag_title">
        <source>Delete Tag</source>
        <translation>태그 삭제</translation>
    </message>
    <message id="dialog_delete_tag_warning1">
        <source>This tag will be removed from all associated items</source>
        <translation>이 태그는 모든 관련 항목에서 제거됩니다</translation>
    </message>
    <message id="dialog_delete_tag_warning2">
        <source>This action is permanent and cannot be reversed</source>
        <translation>이 작업은 영구적이며 되돌릴 수 없습니다</translation>
    </message>
    <message id="dialog_discard_changes_confirm">
        <source>Discard changes</source>
        <translation>변경 사항 취소</translation>
    </message>
    <message id="dialog_discard_changes_continue">
        <source>Continue editing</source>
        <translation>계속 편집</translation>
    </message>
    <message id="dialog_discard_changes_message">
        <source>Your unsaved changes will be lost.</source>
        <translation>저장하지 않은 변경 사항이 사라집니다.</translation>
    </message>
    <message id="dialog_discard_changes_title">
        <source>Discard changes?</source>
        <translation>변경 사항을 취소하시겠습니까?</translation>
    </message>
    <message id="dialog_empty_trash_message">
        <source>All items will be permanently deleted. This action cannot be undone.</source>
        <translation>모든 항목이 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message id="dialog_empty_trash_title">
        <source>Empty Trash?</source>
        <translation>휴지통을 비우시겠습니까?</translation>
    </message>
    <message id="dialog_empty_trash_warning">
        <source>This action cannot be undone.</source>
        <translation>이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message id="dialog_error_title">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="dialog_file_not_accessible_message">
        <source>The file is no longer accessible. It may have been deleted or you may not have permission.</source>
        <translation>해당 파일은 더 이상 접근할 수 없습니다. 삭제되었거나 권한이 없을 수 있습니다.</translation>
    </message>
    <message id="dialog_file_not_accessible_title">
        <source>File not accessible</source>
        <translation>파일에 접근할 수 없습니다</translation>
    </message>
    <message id="dialog_folder_limit_message">
        <source>You can create up to 200 folders only.</source>
        <translation>최대 200개의 폴더만 만들 수 있습니다.</translation>
    </message>
    <message id="dialog_folder_limit_title">
        <source>Folder Limit Reached</source>
        <translation>폴더 제한 도달</translation>
    </message>
    <message id="dialog_indexing_all_supported_files">
        <source>Indexing all supported files in this folder…</source>
        <translation>지원되는 모든 파일을 인덱싱합니다…</translation>
    </message>
    <message id="dialog_not_support_build_ai_knowledge">
        <source>This file type is not suitable for Build AI Knowledge.</source>
        <translation>이 파일 형식은 AI 지식 구축에 적합하지 않습니다.</translation>
    </message>
    <message id="dialog_register_failure_message">
        <source>Unable to create an account in the app. Please visit our web platform to create your account using Apple sign-in.</source>
        <translation>앱에서 계정을 생성할 수 없습니다. 웹 플랫폼을 방문하여 Apple 로그인으로 계정을 생성해 주세요.</translation>
    </message>
    <message id="dialog_register_failure_title">
        <source>Register failure</source>
        <translation>등록 실패</translation>
    </message>
    <message id="dialog_remove_member_confirmation">
        <source>Remove this member?</source>
        <translation>이 멤버를 제거하시겠습니까?</translation>
    </message>
    <message id="dialog_remove_member_title">
        <source>Remove member?</source>
        <translation>멤버를 제거하시겠습니까?</translation>
    </message>
    <message id="dialog_remove_member_warning">
        <source>Once removed, it can&apos;t be restored later.</source>
        <translation>제거하면 나중에 복원할 수 없습니다.</translation>
    </message>
    <message id="dialog_restore_files_message">
        <source>%1 %2 will be restored to their original location.</source>
        <translation>%1개의 %2이(가) 원래 위치로 복원됩니다.</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="dialog_restore_files_title">
        <source>Restore files?</source>
        <translation>파일을 복원하시겠습니까?</translation>
    </message>
    <message id="dialog_restore_item_message">
        <source>This %1 will be restored to its original location.</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>이 %1이(가) 원래 위치로 복원됩니다.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_restore_item_title">
        <source>Restore this %1?</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>이 %1을(를) 복원하시겠습니까?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_restore_selected_message">
        <source>%1 %2 will be restored to their original location.</source>
        <extracomment>%1 number of selected items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1개의 %2이(가) 원래 위치로 복원됩니다.</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="dialog_restore_selected_title">
        <source>Restore selected files?</source>
        <translation>선택한 파일을 복원하시겠습니까?</translation>
    </message>
    <message id="dialog_save_file_title">
        <source>Save %1 file</source>
        <translation>%1 파일 저장</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_select_files_from_knowledge">
        <source>Select files from Knowledge</source>
        <translation>지식에서 파일 선택</translation>
    </message>
    <message id="dialog_select_language_title">
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message id="dialog_select_voice_language_title">
        <source>Select voice language</source>
        <translation>음성 언어 선택</translation>
    </message>
    <message id="dialog_unsaved_changes_message">
        <source>You have unsaved changes. Do you want to leave without saving?</source>
        <translation>저장하지 않은 변경 사항이 있습니다. 저장하지 않고 나가시겠습니까?</translation>
    </message>
    <message id="dialog_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>저장하지 않은 변경 사항</translation>
    </message>
    <message id="dialog_update_required_message">
        <source>Please update to the latest version of the app to continue using the features.</source>
        <translation>서비스를 계속 이용하려면 최신 버전으로 업데이트해 주세요.</translation>
    </message>
    <message id="dialog_update_required_title">
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message id="dimension_type_activity">
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message id="dimension_type_model">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="dimension_type_user">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="download_cancelled">
        <source>Download cancelled</source>
        <translation>다운로드 취소됨</translation>
    </message>
    <message id="download_completed_count">
        <source>%1 download completed</source>
        <extracomment>%1: number of completed downloads</extracomment>
        <translation>%1개 다운로드 완료</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="download_operation_cancelled">
        <source>The download was cancelled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message id="drive_upload_description">
        <source>If you&apos;re not ready to upload your own documents yet, try starting with our sample files.</source>
        <translation>아직 문서를 업로드할 준비가 안 되었다면, 샘플 파일로 시작해 보세요.</translation>
    </message>
    <message id="drive_upload_question">
        <source>Do you have files ready to upload?</source>
        <translation>업로드할 파일이 준비되어 있나요?</translation>
    </message>
    <message id="dropdown_select_owner">
        <source>Select owner</source>
        <translation>소유자 선택</translation>
    </message>
    <message id="emptyOnlyFolderExists">
        <source>This is the only folder there is</source>
        <translation>이 폴더가 유일한 폴더입니다</translation>
    </message>
    <message id="empty_folder_empty">
        <source>This folder is empty</source>
        <translation>이 폴더는 비어 있습니다</translation>
    </message>
    <message id="empty_items_appear_here">
        <source>Items shared with you will appear here</source>
        <translation>나와 공유된 항목이 여기에 표시됩니다</translation>
    </message>
    <message id="empty_no_results">
        <source>No results found</source>
        <translation>결과를 찾을 수 없습니다</translation>
    </message>
    <message id="empty_no_search_results">
        <source>No search results found</source>
        <translation>검색 결과를 찾을 수 없습니다</translation>
    </message>
    <message id="empty_no_shared_items">
        <source>No shared items</source>
        <translation>공유된 항목 없음</translation>
    </message>
    <message id="empty_state_no_conversations">
        <source>No conversations yet</source>
        <translation>아직 대화가 없습니다</translation>
    </message>
    <message id="empty_state_no_conversations_search">
        <source>No conversations found</source>
        <translation>대화를 찾을 수 없습니다</translation>
    </message>
    <message id="empty_state_search_hint">
        <source>Try a different search term</source>
        <translation>다른 검색어를 입력해 보세요</translation>
    </message>
    <message id="empty_state_start_chat_hint">
        <source>Start a new chat to begin</source>
        <translation>새 채팅을 시작해 보세요</translation>
    </message>
    <message id="empty_trash_message">
        <source>Items you delete will appear here</source>
        <translation>삭제한 항목이 여기에 표시됩니다</translation>
    </message>
    <message id="empty_trash_title">
        <source>Trash is empty</source>
        <translation>휴지통이 비어 있습니다</translation>
    </message>
    <message id="empty_try_different_search">
        <source>Try a different search term</source>
        <translation>다른 검색어를 입력해 보세요</translation>
    </message>
    <message id="empty_upload_files_message">
        <source>Upload files to knowledge for AI use</source>
        <translation>AI가 사용할 수 있도록 지식에 파일을 업로드하세요</translation>
    </message>
    <message id="entity_group">
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message id="entity_organization">
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message id="entity_user">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="error_add_knowledge_failed">
        <source>Failed to add to knowledge</source>
        <translation>지식에 추가하지 못했습니다</translation>
    </message>
    <message id="error_add_tag_failed">
        <source>Failed to add tag</source>
        <translation>태그를 추가하지 못했습니다</translation>
    </message>
    <message id="error_age_confirmation_required">
        <source>You must confirm your age to proceed with sign up.</source>
        <translation>가입을 진행하려면 나이를 확인해야 합니다.</translation>
    </message>
    <message id="error_agent_history_load_failed">
        <source>Could not load history. Tap to retry.</source>
        <translation>대화 기록을 불러올 수 없습니다. 탭하여 다시 시도하세요.</translation>
    </message>
    <message id="error_authentication_failed">
        <source>Authentication error. Please try again.</source>
        <translation>인증 오류가 발생했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="error_canvas_id_required">
        <source>Canvas ID is required</source>
        <translation>캔버스 ID가 필요합니다</translation>
    </message>
    <message id="error_canvas_list_load_failed">
        <source>Failed to load canvas list</source>
        <translation>캔버스 목록을 로드하지 못했습니다</translation>
    </message>
    <message id="error_canvas_not_found">
        <source>Canvas not found</source>
        <translation>캔버스를 찾을 수 없습니다</translation>
    </message>
    <message id="error_connector_connection_failed">
        <source>Failed to connect to %1</source>
        <extracomment>%1: the text of `connector_slack`</extracomment>
        <translation>%1 연결 실패</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_create_docx_failed">
        <source>Failed to create DOCX file</source>
        <translation>DOCX 파일을 만들지 못했습니다</translation>
    </message>
    <message id="error_create_folder_failed">
        <source>Failed to create folder</source>
        <translation>폴더를 만들지 못했습니다</translation>
    </message>
    <message id="error_create_pdf_failed">
        <source>Failed to create PDF file</source>
        <translation>PDF 파일을 만들지 못했습니다</translation>
    </message>
    <message id="error_create_tag_failed">
        <source>Failed to create tag</source>
        <translation>태그를 만들지 못했습니다</translation>
    </message>
    <message id="error_delete_conversation_failed">
        <source>Failed to delete conversation</source>
        <translation>대화 삭제에 실패했습니다</translation>
    </message>
    <message id="error_detail_label">
        <source>Error detail:</source>
        <translation>에러 상세 정보:</translation>
    </message>
    <message id="error_disconnect_api_failed">
        <source>Failed to disconnect: %1</source>
        <extracomment>%1: text form of the error raised by the disconnect request</extracomment>
        <translation>연결 해제 실패: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_disconnect_failed">
        <source>Failed to disconnect %1</source>
        <extracomment>%1: display name of the connector</extracomment>
        <translation>%1 연결 해제 실패</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_download_canvas_id_required">
        <source>Cannot download: Canvas ID is required</source>
        <translation>다운로드할 수 없습니다: 캔버스 ID가 필요합니다</translation>
    </message>
    <message id="error_download_failed">
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message id="error_download_file_failed">
        <source>Failed to download file</source>
        <translation>파일 다운로드에 실패했습니다</translation>
    </message>
    <message id="error_download_file_from_server">
        <source>Failed to download file from server</source>
        <translation>서버에서 파일 다운로드에 실패했습니다</translation>
    </message>
    <message id="error_download_too_large">
        <source>Download stopped: the file is larger than expected. Nothing was saved.</source>
        <translation>다운로드가 중단되었습니다: 파일이 예상보다 큽니다. 저장된 파일이 없습니다.</translation>
    </message>
    <message id="error_export_failed">
        <source>Export failed</source>
        <translation>내보내기에 실패했습니다</translation>
    </message>
    <message id="error_export_invalid_response">
        <source>Export failed: Invalid response</source>
        <translation>내보내기 실패: 잘못된 응답</translation>
    </message>
    <message id="error_failed_load_preview">
        <source>Failed to load preview</source>
        <translation>미리보기를 불러오지 못했습니다</translation>
    </message>
    <message id="error_field_max_100_chars">
        <source>Up to 100 characters</source>
        <translation>최대 100자</translation>
    </message>
    <message id="error_field_required">
        <source>This is required field</source>
        <translation>필수 입력 항목입니다</translation>
    </message>
    <message id="error_folder_limit_200">
        <source>You can create up to 200 folders only.</source>
        <translation>최대 200개의 폴더만 만들 수 있습니다.</translation>
    </message>
    <message id="error_folder_save_failed">
        <source>Could not save folder, please try again</source>
        <translation>폴더를 저장할 수 없습니다. 다시 시도해 주세요</translation>
    </message>
    <message id="error_generic_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="error_group_create_failed">
        <source>Failed to create group</source>
        <translation>그룹을 만들지 못했습니다</translation>
    </message>
    <message id="error_group_delete_failed">
        <source>Failed to delete group</source>
        <translation>그룹을 삭제하지 못했습니다</translation>
    </message>
    <message id="error_group_load_failed">
        <source>Failed to load groups</source>
        <translation>그룹을 불러오지 못했습니다</translation>
    </message>
    <message id="error_group_members_update_failed">
        <source>Failed to update members</source>
        <translation>멤버를 업데이트하지 못했습니다</translation>
    </message>
    <message id="error_group_update_failed">
        <source>Failed to update group</source>
        <translation>그룹을 수정하지 못했습니다</translation>
    </message>
    <message id="error_load_channels_failed">
        <source>Failed to load channels: %1</source>
        <extracomment>%1: text form of the error raised while loading the channels</extracomment>
        <translation>채널 로드 실패: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_max_folders_reached">
        <source>You can create up to 200 folders only.</source>
        <translation>최대 200개의 폴더만 만들 수 있습니다.</translation>
    </message>
    <message id="error_move_circular_dependency">
        <source>Move failed. Circular folder dependency. Target folder is a descendant of one of the folders being moved.</source>
        <translation>이동 실패. 순환 폴더 종속성입니다. 대상 폴더가 이동 중인 폴더 중 하나의 하위 폴더입니다.</translation>
    </message>
    <message id="error_move_documents_not_found">
        <source>Move failed. Documents not found. One or more document IDs do not exist in the organization.</source>
        <translation>이동 실패. 문서를 찾을 수 없습니다. 조직에 존재하지 않는 문서 ID가 있습니다.</translation>
    </message>
    <message id="error_move_folder_into_itself">
        <source>Move failed. Cannot move folder into itself. Target folder ID is the same as one of the folders being moved.</source>
        <translation>이동 실패. 폴더를 자기 자신으로 이동할 수 없습니다. 대상 폴더 ID가 이동 중인 폴더 중 하나와 동일합니다.</translation>
    </message>
    <message id="error_move_folders_not_found">
        <source>Move failed. Folders not found. One or more folder IDs do not exist in the organization.</source>
        <translation>이동 실패. 폴더를 찾을 수 없습니다. 조직에 존재하지 않는 폴더 ID가 있습니다.</translation>
    </message>
    <message id="error_move_item_already_in_location">
        <source>The file or folder already exists in this location.</source>
        <translation>파일 또는 폴더가 이미 이 위치에 존재합니다.</translation>
    </message>
    <message id="error_move_no_items">
        <source>Move failed. No items to move. Both documentIds and folderIds are empty or not provided.</source>
        <translation>이동 실패. 이동할 항목이 없습니다. documentIds와 folderIds가 모두 비어 있거나 제공되지 않았습니다.</translation>
    </message>
    <message id="error_move_permission_denied_document">
        <source>Move failed. Cannot move document. You do not have owner/editor permission on the documents.</source>
        <translation>이동 실패. 문서를 이동할 수 없습니다. 해당 문서에 대한 소유자/편집자 권한이 없습니다.</translation>
    </message>
    <message id="error_move_permission_denied_folder">
        <source>Move failed. Cannot move folder. You do not have owner/editor permission on the folders.</source>
        <translation>이동 실패. 폴더를 이동할 수 없습니다. 해당 폴더에 대한 소유자/편집자 권한이 없습니다.</translation>
    </message>
    <message id="error_move_permission_denied_target">
        <source>Move failed. Cannot move to target folder. You do not have owner/editor permission on the target folder.</source>
        <translation>이동 실패. 대상 폴더로 이동할 수 없습니다. 대상 폴더에 대한 소유자/편집자 권한이 없습니다.</translation>
    </message>
    <message id="error_move_private_folder_target">
        <source>Shared items cannot be moved to private spaces.</source>
        <translation>공유 항목은 개인 공간으로 이동할 수 없습니다.</translation>
    </message>
    <message id="error_move_private_to_public">
        <source>Move failed. You cannot move private folders to public folders.</source>
        <translation>이동 실패. 비공개 폴더를 공개 폴더로 이동할 수 없습니다.</translation>
    </message>
    <message id="error_move_shared_outside_tree">
        <source>Move failed. Cannot move shared item outside shared tree. Items in a shared folder cannot be moved outside that shared folder tree.</source>
        <translation>이동 실패. 공유 항목을 공유 트리 밖으로 이동할 수 없습니다. 공유 폴더 내 항목은 해당 공유 폴더 트리 밖으로 이동할 수 없습니다.</translation>
    </message>
    <message id="error_move_shared_to_root">
        <source>Move failed. Cannot move shared item to root. Items in a shared folder cannot be moved to the root folder.</source>
        <translation>이동 실패. 공유 항목을 루트로 이동할 수 없습니다. 공유 폴더 내 항목은 루트 폴더로 이동할 수 없습니다.</translation>
    </message>
    <message id="error_move_shared_with_me">
        <source>Move failed. Cannot move shared item with me. Items in a shared folder cannot be moved with me.</source>
        <translation>이동 실패. 나와 공유된 항목은 이동할 수 없습니다.</translation>
    </message>
    <message id="error_no_content_to_download">
        <source>No content to download</source>
        <translation>다운로드할 내용이 없습니다</translation>
    </message>
    <message id="error_no_files_upload">
        <source>No files to upload</source>
        <translation>업로드할 파일이 없습니다</translation>
    </message>
    <message id="error_organization_not_found">
        <source>Organization not found</source>
        <translation>조직을 찾을 수 없습니다</translation>
    </message>
    <message id="error_owned_workspaces_failed">
        <source>The workspaces you own could not be loaded, so nothing was deleted. Please try again.</source>
        <translation>소유한 워크스페이스를 불러오지 못해 아무것도 삭제되지 않았습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="error_owners_hand_over_failed">
        <source>Your workspaces could not be handed over, so your account was not deleted. Please try again.</source>
        <translation>워크스페이스 소유권을 넘기지 못해 계정을 삭제하지 않았습니다. 다시 시도해주세요.</translation>
    </message>
    <message id="error_remove_image_failed">
        <source>Failed to remove image. Please try again.</source>
        <translation>이미지를 삭제하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="error_rename_conversation_failed">
        <source>Failed to rename conversation</source>
        <translation>대화 이름 변경에 실패했습니다</translation>
    </message>
    <message id="error_save_docx_file_failed">
        <source>Failed to save DOCX file</source>
        <translation>DOCX 파일을 저장하지 못했습니다</translation>
    </message>
    <message id="error_save_file_failed">
        <source>Failed to save file</source>
        <translation>파일을 저장하지 못했습니다</translation>
    </message>
    <message id="error_save_pdf_file_failed">
        <source>Failed to save PDF file</source>
        <translation>PDF 파일을 저장하지 못했습니다</translation>
    </message>
    <message id="error_save_settings_failed">
        <source>Failed to save settings</source>
        <translation>설정 저장 실패</translation>
    </message>
    <message id="error_storage_upload_failed">
        <source>Storage upload failed. Please try again.</source>
        <translation>저장소 업로드에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="error_sync_drives_failed">
        <source>Failed to sync drives: %1</source>
        <extracomment>%1: text form of the error raised while saving the drive selection</extracomment>
        <translation>드라이브 동기화 실패: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_tag_create_failed">
        <source>Failed to create tag</source>
        <translation>태그 생성 실패</translation>
    </message>
    <message id="error_tag_delete_failed">
        <source>Failed to delete tag</source>
        <translation>태그를 삭제하지 못했습니다</translation>
    </message>
    <message id="error_tag_exists">
        <source>Tag name already exists</source>
        <translation>이미 존재하는 태그 이름입니다</translation>
    </message>
    <message id="error_tag_load_failed">
        <source>Failed to load tags</source>
        <translation>태그를 불러오지 못했습니다</translation>
    </message>
    <message id="error_tag_name_required">
        <source>Tag name is required</source>
        <translation>태그 이름은 필수입니다</translation>
    </message>
    <message id="error_tag_update_failed">
        <source>Failed to update tag</source>
        <translation>태그 업데이트 실패</translation>
    </message>
    <message id="error_type_label">
        <source>[TaskTriggerError]</source>
        <translation>[작업 트리거 오류]</translation>
    </message>
    <message id="error_upload_failed">
        <source>Upload failed</source>
        <translation>업로드 실패</translation>
    </message>
    <message id="error_upload_image_failed">
        <source>Failed to upload image. Please try again.</source>
        <translation>이미지 업로드에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="file_chooser_address_hint">
        <source>Type a path and press Enter</source>
        <translation>경로를 입력하고 Enter를 누르세요</translation>
    </message>
    <message id="file_chooser_address_missing">
        <source>There is no folder or file at “%1”.</source>
        <extracomment>%1: the path typed into the address field</extracomment>
        <translation>“%1”에 폴더나 파일이 없습니다.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="file_chooser_place_home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="file_chooser_place_root">
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message id="file_chooser_replace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="file_chooser_replace_question">
        <source>“%1” already exists. Replace it?</source>
        <extracomment>%1: the name of the file to save</extracomment>
        <translation>“%1” 파일이 이미 있습니다. 바꿀까요?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="file_not_accessible_dialog_subtitle">
        <source>The file is no longer accessible. It may have been deleted or you may not have permission.</source>
        <translation>해당 파일은 더 이상 접근할 수 없습니다. 삭제되었거나 권한이 없을 수 있습니다.</translation>
    </message>
    <message id="file_not_accessible_dialog_title">
        <source>File not accessible</source>
        <translation>파일에 접근할 수 없습니다</translation>
    </message>
    <message id="file_picker_all_supported_files">
        <source>All supported files</source>
        <translation>지원되는 모든 파일</translation>
    </message>
    <message id="file_type_audio">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="file_type_canvas">
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message id="file_type_code">
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message id="file_type_compressed">
        <source>Compressed</source>
        <translation>압축 파일</translation>
    </message>
    <message id="file_type_csv">
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message id="file_type_document">
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="file_type_image">
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message id="file_type_markdown">
        <source>Markdown</source>
        <translation>마크다운</translation>
    </message>
    <message id="file_type_other">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="file_type_pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="file_type_presentation">
        <source>Presentation</source>
        <translation>프레젠테이션</translation>
    </message>
    <message id="file_type_spreadsheet">
        <source>Spreadsheet</source>
        <translation>스프레드시트</translation>
    </message>
    <message id="file_type_text">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="file_type_video">
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message id="filenameResolution_bannerAmbiguous">
        <source>%1 files with this name are in the knowledge base — confirm which one you meant for &quot;%2&quot;.</source>
        <extracomment>%1 number of candidate files; %2 the file name as the user wrote it</extracomment>
        <translation>같은 이름의 파일이 지식 베이스에 %1개 있습니다 — &quot;%2&quot;에 대해 어떤 파일을 의미하는지 확인해 주세요.</translation>
        <extra-kestrum-args>int text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_bannerPossibleMatch">
        <source>Found a possible match for &quot;%1&quot; — confirm it before I answer.</source>
        <extracomment>%1: the file name as the user wrote it</extracomment>
        <translation>&quot;%1&quot;에 대한 가능한 일치 항목을 찾았습니다 — 답변하기 전에 확인해 주세요.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_bestMatch">
        <source>Best match</source>
        <translation>가장 일치</translation>
    </message>
    <message id="filenameResolution_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="filenameResolution_cardTitle">
        <source>Select the right file</source>
        <translation>올바른 파일 선택</translation>
    </message>
    <message id="filenameResolution_changeSelection">
        <source>Change selection</source>
        <translation>선택 변경</translation>
    </message>
    <message id="filenameResolution_confirm">
        <source>Confirm and use this file</source>
        <translation>이 파일 사용</translation>
    </message>
    <message id="filenameResolution_deleted">
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message id="filenameResolution_noAccess">
        <source>No access</source>
        <translation>접근 불가</translation>
    </message>
    <message id="filenameResolution_notFound">
        <source>No file found matching &quot;%1&quot;</source>
        <extracomment>%1: the file name as the user wrote it</extracomment>
        <translation>&quot;%1&quot;과(와) 일치하는 파일을 찾을 수 없습니다</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_resolved">
        <source>Resolved — answering using the selection below</source>
        <translation>확인됨 — 아래 선택 항목을 사용하여 답변합니다</translation>
    </message>
    <message id="filenameResolution_sourceChip">
        <source>Source: %1</source>
        <extracomment>%1: name of the file the answer was resolved to</extracomment>
        <translation>출처: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_subtitlePossibleMatch">
        <source>1 possible match — confirm to continue</source>
        <translation>가능한 일치 항목 1개 — 계속하려면 확인하세요</translation>
    </message>
    <message id="filenameResolution_subtitleResults">
        <source>%1 results — sorted by relevance to your question</source>
        <extracomment>%1: number of candidate files</extracomment>
        <translation>%1개 결과 — 질문과의 관련성 순으로 정렬됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="filenameResolution_useFile">
        <source>Use the file &quot;%1&quot;</source>
        <extracomment>%1: name of the file the user confirmed; the result is sent as the user&apos;s chat message</extracomment>
        <translation>&quot;%1&quot; 파일을 사용하세요</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="form_template_article">
        <source>Article</source>
        <translation>아티클</translation>
    </message>
    <message id="form_template_report">
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message id="form_template_script">
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message id="form_template_summary">
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message id="group_create_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="group_create_button_create">
        <source>Create Group</source>
        <translation>그룹 만들기</translation>
    </message>
    <message id="group_create_empty_invite">
        <source>Invite new members to the group</source>
        <translation>그룹에 새 멤버를 초대하세요</translation>
    </message>
    <message id="group_create_empty_no_results">
        <source>No results found</source>
        <translation>결과를 찾을 수 없습니다</translation>
    </message>
    <message id="group_create_error_name_required">
        <source>Group name is required</source>
        <translation>그룹 이름은 필수입니다</translation>
    </message>
    <message id="group_create_label_description">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="group_create_label_member">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="group_create_label_name">
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message id="group_create_placeholder_description">
        <source>Describe the purpose of this group</source>
        <translation>이 그룹의 목적을 설명하세요</translation>
    </message>
    <message id="group_create_placeholder_name">
        <source>Enter group name</source>
        <translation>그룹 이름을 입력하세요</translation>
    </message>
    <message id="group_create_placeholder_search">
        <source>Search by name or email...</source>
        <translation>이름 또는 이메일로 검색...</translation>
    </message>
    <message id="group_create_subtitle">
        <source>Set up a group to manage team permissions</source>
        <translation>팀 권한을 관리할 그룹을 설정하세요</translation>
    </message>
    <message id="group_create_title">
        <source>Create New Group</source>
        <translation>새 그룹 만들기</translation>
    </message>
    <message id="group_detail_empty_no_members">
        <source>No members in this group</source>
        <translation>이 그룹에 멤버가 없습니다</translation>
    </message>
    <message id="group_detail_empty_no_results">
        <source>No members found</source>
        <translation>멤버를 찾을 수 없습니다</translation>
    </message>
    <message id="group_detail_error_load_members">
        <source>Failed to load members</source>
        <translation>멤버를 불러오는데 실패했습니다</translation>
    </message>
    <message id="group_detail_join_date">
        <source>Join Date: %1</source>
        <extracomment>%1: the member&apos;s join date, formatted</extracomment>
        <translation>가입일: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="group_detail_member_count">
        <source>%1 members</source>
        <extracomment>%1: number of members of the group</extracomment>
        <translation>%1명</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_edit_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="group_edit_button_update">
        <source>Update Group</source>
        <translation>그룹 업데이트</translation>
    </message>
    <message id="group_edit_error_name_required">
        <source>Group name is required</source>
        <translation>그룹 이름은 필수입니다</translation>
    </message>
    <message id="group_edit_label_description">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="group_edit_label_name">
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message id="group_edit_placeholder_description">
        <source>Enter description</source>
        <translation>설명을 입력하세요</translation>
    </message>
    <message id="group_edit_placeholder_name">
        <source>Enter group name</source>
        <translation>그룹 이름을 입력하세요</translation>
    </message>
    <message id="group_edit_subtitle">
        <source>Update group information</source>
        <translation>그룹 정보를 업데이트하세요</translation>
    </message>
    <message id="group_edit_title">
        <source>Edit Group</source>
        <translation>그룹 편집</translation>
    </message>
    <message id="group_item_member_plural">
        <source>%1 members</source>
        <extracomment>%1: number of members of the group (2 or more)</extracomment>
        <translation>%1명</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_item_member_singular">
        <source>%1 member</source>
        <extracomment>%1: number of members of the group (1)</extracomment>
        <translation>%1명</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_item_no_member">
        <source>No member</source>
        <translation>멤버 없음</translation>
    </message>
    <message id="group_item_options">
        <source>Group options</source>
        <translation>그룹 옵션</translation>
    </message>
    <message id="group_item_updated_by">
        <source>Updated by: %1</source>
        <extracomment>%1: time of the group&apos;s last update, formatted by time section</extracomment>
        <translation>업데이트: %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="group_manage_members_badge_owner">
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message id="group_manage_members_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="group_manage_members_button_save">
        <source>Save Changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message id="group_manage_members_count_selected">
        <source>%1 members selected</source>
        <extracomment>%1: number of selected members</extracomment>
        <translation>%1명 선택됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_manage_members_empty_no_results">
        <source>No results found</source>
        <translation>결과를 찾을 수 없습니다</translation>
    </message>
    <message id="group_manage_members_label_group_members">
        <source>Group Members</source>
        <translation>그룹 멤버</translation>
    </message>
    <message id="group_manage_members_label_search">
        <source>Search Members</source>
        <translation>멤버 검색</translation>
    </message>
    <message id="group_manage_members_placeholder_search">
        <source>Search by name or email...</source>
        <translation>이름 또는 이메일로 검색...</translation>
    </message>
    <message id="group_manage_members_subtitle">
        <source>Add or remove group members</source>
        <translation>그룹 멤버를 추가하거나 제거하세요</translation>
    </message>
    <message id="group_manage_members_title">
        <source>Manage Members</source>
        <translation>멤버 관리</translation>
    </message>
    <message id="group_options_menu_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="group_options_menu_edit">
        <source>Edit group</source>
        <translation>그룹 편집</translation>
    </message>
    <message id="group_options_menu_member">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="group_page_count">
        <source>%1 groups</source>
        <extracomment>%1: number of groups</extracomment>
        <translation>%1개 그룹</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_page_empty_no_groups">
        <source>No groups yet</source>
        <translation>아직 그룹이 없습니다</translation>
    </message>
    <message id="group_page_empty_no_results">
        <source>No groups found</source>
        <translation>그룹을 찾을 수 없습니다</translation>
    </message>
    <message id="group_page_search_placeholder">
        <source>Search groups...</source>
        <translation>그룹 검색...</translation>
    </message>
    <message id="group_page_title">
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message id="hintEnterEmailAddress">
        <source>Enter email address</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message id="hint_ask_ai">
        <source>Ask %1...</source>
        <extracomment>%1: name of the chosen agent (the text of `label_agent` when it has none) or title of the chosen model</extracomment>
        <translation>%1에게 물어보세요...</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="hint_conversation_name">
        <source>Enter conversation name</source>
        <translation>대화 이름을 입력하세요</translation>
    </message>
    <message id="hint_describe_group_purpose">
        <source>Describe the purpose of this group</source>
        <translation>이 그룹의 목적을 설명하세요</translation>
    </message>
    <message id="hint_email">
        <source>Enter your email</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message id="hint_enter_description">
        <source>Enter description</source>
        <translation>설명을 입력하세요</translation>
    </message>
    <message id="hint_enter_folder_name">
        <source>Enter folder name</source>
        <translation>폴더 이름을 입력하세요</translation>
    </message>
    <message id="hint_enter_group_name">
        <source>Enter group name</source>
        <translation>그룹 이름을 입력하세요</translation>
    </message>
    <message id="hint_enter_tag_name">
        <source>Enter tag name</source>
        <translation>태그 이름을 입력하세요</translation>
    </message>
    <message id="hint_enter_your_name">
        <source>Enter your name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message id="hint_search_by_name_email">
        <source>Search by name or email...</source>
        <translation>이름 또는 이메일로 검색...</translation>
    </message>
    <message id="hint_search_conversations">
        <source>Search ...</source>
        <translation>검색 ...</translation>
    </message>
    <message id="hint_search_files">
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message id="hint_search_general">
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message id="hint_search_member_or_group">
        <source>Search member or group</source>
        <translation>멤버 또는 그룹 검색</translation>
    </message>
    <message id="hint_search_members">
        <source>Search members...</source>
        <translation>멤버 검색...</translation>
    </message>
    <message id="hint_search_tags">
        <source>Search tags...</source>
        <translation>태그 검색...</translation>
    </message>
    <message id="hint_search_trash">
        <source>Search trash...</source>
        <translation>휴지통 검색...</translation>
    </message>
    <message id="hint_search_users">
        <source>Search users</source>
        <translation>사용자 검색</translation>
    </message>
    <message id="hint_select_date_range">
        <source>Select date range</source>
        <translation>날짜 범위 선택</translation>
    </message>
    <message id="home_knowledge_sheet_title">
        <source>Select a template from Knowledge</source>
        <translation>지식에서 템플릿 선택하기</translation>
    </message>
    <message id="home_screen_action_ai_insights_inquiry">
        <source>AI Insights &amp; Inquiry</source>
        <translation>AI 인사이트 및 문의</translation>
    </message>
    <message id="home_screen_action_build_knowledge_base">
        <source>Build Team Knowledge Base</source>
        <translation>팀 지식 베이스 구축</translation>
    </message>
    <message id="home_screen_action_button_open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="home_screen_action_button_start_ai_chat">
        <source>Start AI chat</source>
        <translation>AI 채팅 시작</translation>
    </message>
    <message id="home_screen_action_button_view">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="home_screen_action_manage_workspace_members">
        <source>Manage workspace members</source>
        <translation>워크스페이스 멤버 관리</translation>
    </message>
    <message id="home_screen_ai_access_invitation_only">
        <source>Only allow access via invitation to use the AI service.</source>
        <translation>AI 서비스를 사용하려면 초대를 통해서만 액세스할 수 있습니다.</translation>
    </message>
    <message id="home_screen_button_replay">
        <source>Replay</source>
        <translation>다시 보기</translation>
    </message>
    <message id="home_screen_button_replay_tutorial">
        <source>Replay tutorial</source>
        <translation>튜토리얼 다시 보기</translation>
    </message>
    <message id="home_screen_getting_started_guide">
        <source>Getting Started Guide</source>
        <translation>시작 가이드</translation>
    </message>
    <message id="home_screen_tutorial_complete_description">
        <source>You&apos;re all set. Here&apos;s what you can do next.</source>
        <translation>모든 준비가 끝났습니다. 다음으로 할 수 있는 작업은 다음과 같습니다.</translation>
    </message>
    <message id="home_screen_tutorial_complete_title">
        <source>Tutorial Complete</source>
        <translation>튜토리얼 완료</translation>
    </message>
    <message id="info_deleted_moved_to_trash">
        <source>Deleted items are moved to Trash.</source>
        <translation>삭제된 항목은 휴지통으로 이동됩니다.</translation>
    </message>
    <message id="info_removed_from_list">
        <source>Removed from your list. The original stays available to others.</source>
        <translation>목록에서 제거되었습니다. 원본은 다른 사용자가 계속 이용할 수 있습니다.</translation>
    </message>
    <message id="info_trash_auto_delete">
        <source>Restore deleted files. Files will be permanently deleted after 30 days.</source>
        <translation>삭제된 파일을 복원하세요. 파일은 30일 후에 영구적으로 삭제됩니다.</translation>
    </message>
    <message id="inviteUserToWorkspace">
        <source>Invite a new user to the workspace</source>
        <translation>워크스페이스에 새 사용자 초대</translation>
    </message>
    <message id="keyring_btn_continue_signed_out">
        <source>Continue signed out</source>
        <translation>로그아웃 상태로 계속</translation>
    </message>
    <message id="keyring_btn_later">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="keyring_btn_unlock">
        <source>Unlock keyring</source>
        <translation>키링 잠금 해제</translation>
    </message>
    <message id="keyring_locked_message">
        <source>Your keyring is locked, so your sign-in cannot be restored. Unlock the keyring to stay signed in.</source>
        <translation>키링이 잠겨 있어 로그인 정보를 불러올 수 없습니다. 로그인 상태를 유지하려면 키링의 잠금을 해제하세요.</translation>
    </message>
    <message id="keyring_token_kept_message">
        <source>Your sign-in could not be removed from the keyring, which may be locked. Unlock the keyring to remove it now; otherwise it is removed at the next start.</source>
        <translation>키링에서 로그인 정보를 삭제하지 못했습니다. 키링이 잠겨 있을 수 있습니다. 지금 삭제하려면 키링의 잠금을 해제하세요. 그렇지 않으면 다음 실행 시 삭제됩니다.</translation>
    </message>
    <message id="knowledge_filter_tags">
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message id="knowledge_source_my_knowledge">
        <source>My Knowledge</source>
        <translation>내 지식</translation>
    </message>
    <message id="knowledge_source_shared_files">
        <source>Shared files</source>
        <translation>공유된 파일</translation>
    </message>
    <message id="labelBrowseAllForms">
        <source>Browse all forms</source>
        <translation>모든 양식 보기</translation>
    </message>
    <message id="labelLoading">
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message id="labelSelectModel">
        <source>Select model</source>
        <translation>모델 선택</translation>
    </message>
    <message id="labelSending">
        <source>Sending...</source>
        <translation>전송 중...</translation>
    </message>
    <message id="labelStepTwoOfTwo">
        <source>2 of 2</source>
        <translation>2 / 2</translation>
    </message>
    <message id="label_actions">
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message id="label_added">
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message id="label_admins">
        <source>Admins</source>
        <translation>관리자</translation>
    </message>
    <message id="label_agent">
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
    <message id="label_agent_thinking">
        <source>Thinking…</source>
        <translation>생각 중…</translation>
    </message>
    <message id="label_all_locations">
        <source>All locations</source>
        <translation>모든 위치</translation>
    </message>
    <message id="label_all_members">
        <source>All members</source>
        <translation>전체 멤버</translation>
    </message>
    <message id="label_all_types">
        <source>All types</source>
        <translation>모든 유형</translation>
    </message>
    <message id="label_answer_incomplete">
        <source>Incomplete answer</source>
        <translation>중단된 답변</translation>
    </message>
    <message id="label_auto_build_ai">
        <source>Auto Build AI Knowledge</source>
        <translation>AI 지식 자동 구축</translation>
    </message>
    <message id="label_awaiting_access">
        <source>Awaiting access</source>
        <translation>접근 권한 대기</translation>
    </message>
    <message id="label_back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="label_beta">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="label_by_activity">
        <source>By activity</source>
        <translation>활동별</translation>
    </message>
    <message id="label_by_model">
        <source>By model</source>
        <translation>모델별</translation>
    </message>
    <message id="label_by_user">
        <source>By user</source>
        <translation>사용자별</translation>
    </message>
    <message id="label_canvas">
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message id="label_chatting">
        <source>Chatting</source>
        <translation>채팅 중</translation>
    </message>
    <message id="label_client_id">
        <source>Client ID</source>
        <translation>클라이언트 ID</translation>
    </message>
    <message id="label_confirm_age_checkbox">
        <source>I confirm that I am 14 years of age or older</source>
        <translation>만 14세 이상임을 확인합니다</translation>
    </message>
    <message id="label_conversation">
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
    <message id="label_conversation_default">
        <source>New Conversation</source>
        <translation>새 대화</translation>
    </message>
    <message id="label_conversation_drawer">
        <source>Conversation history</source>
        <translation>대화 기록</translation>
    </message>
    <message id="label_count_items">
        <source>%1 items</source>
        <extracomment>%1: number of selected items</extracomment>
        <translation>%1개 항목</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_create_canvas">
        <source>Create Canvas</source>
        <translation>캔버스 만들기</translation>
    </message>
    <message id="label_current">
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message id="label_current_tags_count">
        <source>Current Tags(%1)</source>
        <extracomment>%1: number of tags currently assigned</extracomment>
        <translation>현재 태그(%1)</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_danger_zone">
        <source>Danger zone</source>
        <translation>위험 구역</translation>
    </message>
    <message id="label_data_analysis_result">
        <source>RESULT</source>
        <translation>결과</translation>
    </message>
    <message id="label_date_range">
        <source>Date range</source>
        <translation>날짜 범위</translation>
    </message>
    <message id="label_draft">
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message id="label_drive">
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message id="label_error_detail">
        <source>Error detail:</source>
        <translation>오류 세부정보:</translation>
    </message>
    <message id="label_file_type">
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message id="label_file_type_csv">
        <source>CSV File</source>
        <translation>CSV 파일</translation>
    </message>
    <message id="label_file_type_excel">
        <source>Excel Spreadsheet</source>
        <translation>Excel 스프레드시트</translation>
    </message>
    <message id="label_file_type_generic">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="label_file_type_json">
        <source>JSON File</source>
        <translation>JSON 파일</translation>
    </message>
    <message id="label_file_type_markdown">
        <source>Markdown File</source>
        <translation>마크다운 파일</translation>
    </message>
    <message id="label_file_type_pdf">
        <source>PDF Document</source>
        <translation>PDF 문서</translation>
    </message>
    <message id="label_file_type_powerpoint">
        <source>PowerPoint Presentation</source>
        <translation>PowerPoint 프레젠테이션</translation>
    </message>
    <message id="label_file_type_text">
        <source>Text File</source>
        <translation>텍스트 파일</translation>
    </message>
    <message id="label_file_type_word">
        <source>Word Document</source>
        <translation>Word 문서</translation>
    </message>
    <message id="label_files">
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message id="label_files_selected_count">
        <source>%1 files selected</source>
        <extracomment>%1: number of selected files</extracomment>
        <translation>%1개 파일 선택됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_filter">
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message id="label_filter_by_type">
        <source>Filter by type</source>
        <translation>유형별 필터</translation>
    </message>
    <message id="label_folder_name">
        <source>Folder name</source>
        <translation>폴더 이름</translation>
    </message>
    <message id="label_form_templates">
        <source>Form templates</source>
        <translation>양식 템플릿</translation>
    </message>
    <message id="label_general">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="label_general_access">
        <source>General access</source>
        <translation>일반 액세스</translation>
    </message>
    <message id="label_generating">
        <source>Generating</source>
        <translation>생성 중</translation>
    </message>
    <message id="label_generating_canvas">
        <source>Generating canvas...</source>
        <translation>캔버스 생성 중...</translation>
    </message>
    <message id="label_getting_started_guide">
        <source>Getting Started Guide</source>
        <translation>시작 가이드</translation>
    </message>
    <message id="label_getting_started_progress">
        <source>%1 / %2 Completed</source>
        <extracomment>%1 completed tasks; %2 all tasks</extracomment>
        <translation>%1 / %2 완료</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="label_group_member_count">
        <source>Group • %1 people</source>
        <extracomment>%1: number of members of the group</extracomment>
        <translation>그룹 • %1명</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_inherit_desc">
        <source>Share with same people as parent folder</source>
        <translation>상위 폴더와 동일한 사용자와 공유</translation>
    </message>
    <message id="label_inherit_from_parent">
        <source>Inherit from parent</source>
        <translation>상위 폴더 상속</translation>
    </message>
    <message id="label_invited">
        <source>Invited</source>
        <translation>초대됨</translation>
    </message>
    <message id="label_items_selected_count">
        <source>%1 selected</source>
        <extracomment>%1: number of selected items</extracomment>
        <translation>%1개 선택됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_knowledge">
        <source>Knowledge</source>
        <translation>지식</translation>
    </message>
    <message id="label_knowledge_empty_state">
        <source>Click the + to upload files, you can enable AI to process and extract insights</source>
        <translation>+ 버튼을 클릭하여 파일을 업로드하면 AI가 처리하고 인사이트를 추출할 수 있습니다</translation>
    </message>
    <message id="label_language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="label_leave_or_delete_workspace">
        <source>Leave or delete workspace</source>
        <translation>워크스페이스 나가기 또는 삭제</translation>
    </message>
    <message id="label_loading">
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message id="label_loading_more_conversations">
        <source>Loading more conversations...</source>
        <translation>더 많은 대화를 불러오는 중...</translation>
    </message>
    <message id="label_loading_more_messages">
        <source>Loading more messages...</source>
        <translation>더 많은 메시지를 불러오는 중...</translation>
    </message>
    <message id="label_member">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="label_members">
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message id="label_more_options">
        <source>More options</source>
        <translation>더보기</translation>
    </message>
    <message id="label_new_badge">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="label_new_conversation">
        <source>New Conversation</source>
        <translation>새 대화</translation>
    </message>
    <message id="label_no_results">
        <source>No results found</source>
        <translation>결과를 찾을 수 없습니다</translation>
    </message>
    <message id="label_nothing_available">
        <source>Nothing available</source>
        <translation>사용할 수 있는 항목 없음</translation>
    </message>
    <message id="label_open_conversation_drawer">
        <source>Open conversation history</source>
        <translation>대화 기록 열기</translation>
    </message>
    <message id="label_organization">
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message id="label_paragraph">
        <source>Paragraph</source>
        <translation>본문</translation>
    </message>
    <message id="label_permissions">
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message id="label_popular">
        <source>Popular</source>
        <translation>인기</translation>
    </message>
    <message id="label_preset_templates">
        <source>Preset templates</source>
        <translation>기본 템플릿</translation>
    </message>
    <message id="label_privacy_policy">
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="label_private">
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message id="label_private_desc">
        <source>Only you can access this folder</source>
        <translation>본인만 이 폴더에 액세스할 수 있습니다</translation>
    </message>
    <message id="label_recent">
        <source>Recents</source>
        <translation>최근 항목</translation>
    </message>
    <message id="label_related">
        <source>Related</source>
        <translation>관련 항목</translation>
    </message>
    <message id="label_scroll_to_end">
        <source>Scroll to the end</source>
        <translation>맨 아래로 이동</translation>
    </message>
    <message id="label_search_conversations">
        <source>Search conversations</source>
        <translation>대화 검색</translation>
    </message>
    <message id="label_see_all_results">
        <source>See all results</source>
        <translation>모든 결과 보기</translation>
    </message>
    <message id="label_select">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="label_shared">
        <source>Shared</source>
        <translation>공유됨</translation>
    </message>
    <message id="label_shared_with_me">
        <source>Shared with me</source>
        <translation>나와 공유됨</translation>
    </message>
    <message id="label_slack_workspace">
        <source>Slack Workspace</source>
        <translation>Slack 작업 영역</translation>
    </message>
    <message id="label_slide_pagination">
        <source>%1 of %2</source>
        <extracomment>%1 number of the shown slide, counted from 1; %2 number of slides</extracomment>
        <translation>%2개 중 %1번째</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="label_slides_count">
        <source>%1 slides</source>
        <extracomment>%1: number of slides</extracomment>
        <translation>슬라이드 %1개</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_source">
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message id="label_sources">
        <source>Sources</source>
        <translation>출처</translation>
    </message>
    <message id="label_status_filter">
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message id="label_suggested_follow_ups">
        <source>Suggested follow-ups</source>
        <translation>추천 후속 질문</translation>
    </message>
    <message id="label_switch_workspace">
        <source>Switch workspace</source>
        <translation>워크스페이스 전환</translation>
    </message>
    <message id="label_tag">
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message id="label_tag_name">
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message id="label_tags">
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message id="label_template">
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message id="label_template_source">
        <source>Template source</source>
        <translation>템플릿 소스</translation>
    </message>
    <message id="label_terms_of_service">
        <source>Terms of service</source>
        <translation>서비스 약관</translation>
    </message>
    <message id="label_trash">
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message id="label_type">
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message id="label_unnamed_file">
        <source>Unnamed</source>
        <translation>이름 없음</translation>
    </message>
    <message id="label_untitled">
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message id="label_untitled_conversation">
        <source>Untitled Conversation</source>
        <translation>제목 없는 대화</translation>
    </message>
    <message id="label_updated">
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message id="label_workspace_image">
        <source>Workspace image</source>
        <translation>워크스페이스 이미지</translation>
    </message>
    <message id="label_workspace_name">
        <source>Workspace Name</source>
        <translation>워크스페이스 이름</translation>
    </message>
    <message id="label_workspaces">
        <source>Workspaces</source>
        <translation>워크스페이스</translation>
    </message>
    <message id="language_english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="language_korean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="member_row_assigned_groups">
        <source>Assigned Groups</source>
        <translation>할당된 그룹</translation>
    </message>
    <message id="member_row_cancel_invite">
        <source>Cancel Invite</source>
        <translation>초대 취소</translation>
    </message>
    <message id="member_row_default_role">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="member_row_group_plural">
        <source>%1 Groups</source>
        <extracomment>%1: number of the member&apos;s groups, as text</extracomment>
        <translation>%1개 그룹</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="member_row_group_singular">
        <source>%1 Group</source>
        <extracomment>%1: number of the member&apos;s groups, as text</extracomment>
        <translation>%1개 그룹</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="member_row_inviting_status">
        <source>Inviting...</source>
        <translation>초대 중...</translation>
    </message>
    <message id="member_row_no_groups">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="member_row_pending_status">
        <source>(Pending)</source>
        <translation>(보류 중)</translation>
    </message>
    <message id="member_row_remove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="member_row_you_indicator">
        <source>(you)</source>
        <translation>(나)</translation>
    </message>
    <message id="menu_add_ai_ready_files">
        <source>Add AI ready files</source>
        <translation>AI 준비 완료 파일 추가</translation>
    </message>
    <message id="menu_change_name">
        <source>Change name</source>
        <translation>이름 변경</translation>
    </message>
    <message id="menu_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="menu_delete_description">
        <source>Permanently remove this item</source>
        <translation>이 항목을 영구적으로 삭제</translation>
    </message>
    <message id="menu_download">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="menu_edit_tags">
        <source>Edit tags</source>
        <translation>태그 편집</translation>
    </message>
    <message id="menu_move_to">
        <source>Move to</source>
        <translation>이동</translation>
    </message>
    <message id="menu_overview">
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message id="menu_privacy_policy">
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="menu_recent_activity">
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message id="menu_remove_from_list">
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message id="menu_rename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="menu_report_problem">
        <source>Report a Problem</source>
        <translation>문제 신고</translation>
    </message>
    <message id="menu_restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="menu_restore_description">
        <source>Move back to original location</source>
        <translation>원래 위치로 이동</translation>
    </message>
    <message id="menu_search_ai_ready">
        <source>Search AI ready</source>
        <translation>AI 준비 완료 파일 검색</translation>
    </message>
    <message id="menu_select_from_knowledge">
        <source>Select from Knowledge</source>
        <translation>지식에서 선택</translation>
    </message>
    <message id="menu_share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="menu_tag">
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message id="menu_team_members">
        <source>Team members</source>
        <translation>팀 멤버</translation>
    </message>
    <message id="menu_terms_of_use">
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message id="menu_upload_your_own">
        <source>Upload your own</source>
        <translation>직접 업로드</translation>
    </message>
    <message id="menu_usage_analytics">
        <source>Usage analytics</source>
        <translation>사용량 분석</translation>
    </message>
    <message id="menu_usage_breakdown">
        <source>Usage breakdown</source>
        <translation>사용량 내역</translation>
    </message>
    <message id="menu_web">
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message id="message_no_canvas">
        <source>No canvas in this conversation</source>
        <translation>이 대화에 캔버스가 없습니다</translation>
    </message>
    <message id="message_permission_revoked">
        <source>Permission removed, your permission to access this function has been revoked.</source>
        <translation>권한이 제거되었습니다. 이 기능에 접근할 수 있는 권한이 철회되었습니다.</translation>
    </message>
    <message id="message_update_plan_credits_insufficient">
        <source>Please update plan to continue using AI service.</source>
        <translation>AI 서비스를 계속 이용하려면 플랜을 업그레이드해 주세요.</translation>
    </message>
    <message id="model_selector_ai_models">
        <source>AI Models</source>
        <translation>AI 모델</translation>
    </message>
    <message id="move_items_to_title">
        <source>Move %1 items to</source>
        <extracomment>%1: number of items being moved</extracomment>
        <translation>%1개 항목 이동 위치 선택</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="msg_resend_in_with_seconds">
        <source>Resend in %1s</source>
        <extracomment>%1: seconds left before a new code may be requested</extracomment>
        <translation>%1초 후 재전송</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="msg_tasks_completed">
        <source>%1 / %2 Completed</source>
        <translation>%1 / %2 완료</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="nav_account">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="nav_agents">
        <source>Agents</source>
        <translation>에이전트</translation>
    </message>
    <message id="nav_general">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="nav_knowledge">
        <source>Knowledge</source>
        <translation>지식</translation>
    </message>
    <message id="no_more_tags_available">
        <source>No more tags available</source>
        <translation>더 이상 사용할 수 있는 태그가 없습니다</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device is available</source>
        <translation>사용할 수 있는 사운드 장치가 없습니다</translation>
    </message>
    <message id="no_suggestions_yet">
        <source>No suggestions yet</source>
        <translation>아직 추천 항목이 없습니다</translation>
    </message>
    <message id="no_tags_assigned">
        <source>No tags assigned yet</source>
        <translation>아직 할당된 태그가 없습니다</translation>
    </message>
    <message id="no_tags_available">
        <source>No tags available</source>
        <translation>사용할 수 있는 태그가 없습니다</translation>
    </message>
    <message id="no_tags_found">
        <source>No tags found</source>
        <translation>태그를 찾을 수 없습니다</translation>
    </message>
    <message id="page_title_coming_soon">
        <source>Coming Soon</source>
        <translation>준비 중</translation>
    </message>
    <message id="page_title_profile">
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message id="page_title_setting">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="pdf_page_number">
        <source>Page %1 of %2</source>
        <translation>%2페이지 중 %1페이지</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="period_last_30_days">
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message id="period_last_7_days">
        <source>Last 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message id="period_last_90_days">
        <source>Last 90 days</source>
        <translation>최근 90일</translation>
    </message>
    <message id="period_today">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="period_yesterday">
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="permission_editor">
        <source>Editor</source>
        <translation>편집 권한</translation>
    </message>
    <message id="permission_inherit_description">
        <source>Share with same people as parent folder</source>
        <translation>상위 폴더와 동일한 사용자와 공유</translation>
    </message>
    <message id="permission_inherit_from_parent">
        <source>Inherit from parent</source>
        <translation>상위 폴더 상속</translation>
    </message>
    <message id="permission_inherit_subtitle">
        <source>Share with same people as parent folder</source>
        <translation>상위 폴더와 동일한 사용자와 공유</translation>
    </message>
    <message id="permission_inherit_title">
        <source>Inherit from parent</source>
        <translation>상위 폴더 상속</translation>
    </message>
    <message id="permission_owner">
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message id="permission_private">
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message id="permission_private_description">
        <source>Only you can access this folder</source>
        <translation>나만 이 폴더에 접근할 수 있습니다</translation>
    </message>
    <message id="permission_private_subtitle">
        <source>Only you can access this folder</source>
        <translation>나만 이 폴더에 접근할 수 있습니다</translation>
    </message>
    <message id="permission_private_title">
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message id="permission_viewer">
        <source>Viewer</source>
        <translation>보기 권한</translation>
    </message>
    <message id="preview_file_too_large">
        <source>File Too Large to Preview</source>
        <translation>파일이 너무 커서 미리 볼 수 없습니다</translation>
    </message>
    <message id="preview_not_supported">
        <source>Preview is not available for this file type</source>
        <translation>이 파일 형식은 미리보기를 지원하지 않습니다</translation>
    </message>
    <message id="profile_bottom_sheet_change_owner">
        <source>Change Owner</source>
        <translation>소유자 변경</translation>
    </message>
    <message id="profile_bottom_sheet_change_owner_desc">
        <source>Select a new owner for &quot;%1&quot;.</source>
        <extracomment>%1: name of the workspace; the English word &quot;Workspace&quot; when it has none</extracomment>
        <translation>&quot;%1&quot;의 새 소유자를 선택하세요.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="profile_bottom_sheet_delete_instructions">
        <source>You can delete any workspace or transfer ownership to another member. Transferring ownership will also transfer all associated files to the new owner.</source>
        <translation>워크스페이스를 삭제하거나 다른 멤버에게 소유권을 이전할 수 있습니다. 소유권 이전 시 모든 관련 파일도 새 소유자에게 이전됩니다.</translation>
    </message>
    <message id="profile_bottom_sheet_delete_review">
        <source>Please review your owned workspaces before leaving.</source>
        <translation>떠나기 전에 소유한 워크스페이스를 검토해주세요.</translation>
    </message>
    <message id="profile_bottom_sheet_edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="profile_btn_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="profile_btn_change">
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message id="profile_btn_confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="profile_btn_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="profile_btn_delete_permanently">
        <source>Permanently Delete Account</source>
        <translation>계정 영구 삭제</translation>
    </message>
    <message id="profile_btn_log_out">
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="profile_btn_next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="profile_btn_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="profile_btn_upload">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="profile_coming_soon">
        <source>Coming Soon</source>
        <translation>준비 중입니다</translation>
    </message>
    <message id="profile_default_workspace">
        <source>Workspace</source>
        <translation>워크스페이스</translation>
    </message>
    <message id="profile_delete_account">
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message id="profile_delete_account_desc">
        <source>and delete all associated data</source>
        <translation>및 모든 관련 데이터 삭제</translation>
    </message>
    <message id="profile_dialog_account_deleted_subtitle">
        <source>Thank you for using our service</source>
        <translation>서비스를 이용해 주셔서 감사합니다</translation>
    </message>
    <message id="profile_dialog_account_deleted_title">
        <source>Your account is deleted</source>
        <translation>계정이 삭제되었습니다</translation>
    </message>
    <message id="profile_dialog_delete_account_desc">
        <source>This action is permanent and cannot be undone. Your account and any workspaces you own will be deleted, file ownership will be transferred to the workspace owners, and you will lose access to all linked workspaces. To confirm deletion, please enter your account email.</source>
        <translation>이 작업은 영구적이며 취소할 수 없습니다. 계정과 소유한 모든 워크스페이스가 삭제되고, 파일 소유권은 워크스페이스 소유자에게 이전되며, 연결된 모든 워크스페이스에 대한 액세스 권한을 잃게 됩니다. 삭제를 확인하려면 계정 이메일을 입력하세요.</translation>
    </message>
    <message id="profile_dialog_delete_account_title">
        <source>Delete your entire account permanently?</source>
        <translation>전체 계정을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message id="profile_dialog_error">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="profile_error_delete_account">
        <source>Failed to delete account. Please try again.</source>
        <translation>계정 삭제에 실패했습니다. 다시 시도해주세요.</translation>
    </message>
    <message id="profile_error_load_member_counts">
        <source>Failed to load member counts.</source>
        <translation>멤버 수 로드에 실패했습니다.</translation>
    </message>
    <message id="profile_error_load_members">
        <source>Failed to load members.</source>
        <translation>멤버를 불러오지 못했습니다.</translation>
    </message>
    <message id="profile_error_no_eligible_members">
        <source>No eligible members to transfer ownership.</source>
        <translation>소유권을 이전할 수 있는 적격 멤버가 없습니다.</translation>
    </message>
    <message id="profile_error_update_name">
        <source>Failed to update name. Please try again.</source>
        <translation>이름을 변경하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="profile_error_upload_image">
        <source>Failed to upload image. Please try again.</source>
        <translation>이미지 업로드에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="profile_hint_enter_name">
        <source>Enter your name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message id="profile_label_account">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="profile_label_email">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="profile_label_image">
        <source>Profile image</source>
        <translation>프로필 이미지</translation>
    </message>
    <message id="profile_label_member">
        <source>member</source>
        <translation>멤버</translation>
    </message>
    <message id="profile_label_members">
        <source>members</source>
        <translation>멤버</translation>
    </message>
    <message id="profile_label_name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="profile_label_owner">
        <source>Owner : %1</source>
        <extracomment>%1: name of the workspace owner; empty text when unknown</extracomment>
        <translation>소유자 : %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="profile_label_workspaces_owned">
        <source>Workspaces you own</source>
        <translation>소유한 워크스페이스</translation>
    </message>
    <message id="profile_language_english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="profile_language_korean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="profile_page_title">
        <source>My account</source>
        <translation>내 계정</translation>
    </message>
    <message id="profile_privacy_policy">
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="profile_remove_image">
        <source>Remove image</source>
        <translation>이미지 삭제</translation>
    </message>
    <message id="profile_report_problem">
        <source>Report a Problem</source>
        <translation>문제 신고</translation>
    </message>
    <message id="profile_select_placeholder">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="profile_terms_of_use">
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message id="profile_validation_name_empty">
        <source>Name cannot be empty</source>
        <translation>이름을 입력해주세요</translation>
    </message>
    <message id="profile_validation_name_length">
        <source>Name cannot exceed 50 characters</source>
        <translation>이름은 50자를 초과할 수 없습니다</translation>
    </message>
    <message id="profile_voice_language">
        <source>Voice language</source>
        <translation>음성 언어</translation>
    </message>
    <message id="quick_action_action_items_label">
        <source>Action Items</source>
        <translation>액션 아이템</translation>
    </message>
    <message id="quick_action_action_items_prompt">
        <source>Extract action items and organize them by person in charge.</source>
        <translation>액션 아이템을 추출하고 담당자별로 정리해 주세요.</translation>
    </message>
    <message id="quick_action_chat_summary_label">
        <source>Chat Summary</source>
        <translation>대화 요약</translation>
    </message>
    <message id="quick_action_chat_summary_prompt">
        <source>Summarize the core contents of the conversation.</source>
        <translation>대화의 핵심 내용을 요약해 주세요.</translation>
    </message>
    <message id="quick_action_data_analysis_label">
        <source>Data Analysis</source>
        <translation>데이터 분석</translation>
    </message>
    <message id="quick_action_data_analysis_prompt">
        <source>Analyze the data in the Excel file and tell me the insights.</source>
        <translation>엑셀 파일의 데이터를 분석하고 인사이트를 알려주세요.</translation>
    </message>
    <message id="quick_action_execution_plan_label">
        <source>Execution Plan</source>
        <translation>실행 계획</translation>
    </message>
    <message id="quick_action_execution_plan_prompt">
        <source>Create a specific execution plan based on the document.</source>
        <translation>문서를 바탕으로 구체적인 실행 계획을 작성해 주세요.</translation>
    </message>
    <message id="quick_action_extract_core_goals_label">
        <source>Extract Core Goals</source>
        <translation>핵심 목표 추출</translation>
    </message>
    <message id="quick_action_extract_core_goals_prompt">
        <source>Organize the core goals and priorities from the document.</source>
        <translation>문서에서 핵심 목표와 우선순위를 정리해 주세요.</translation>
    </message>
    <message id="quick_action_faq_generation_label">
        <source>FAQ Generation</source>
        <translation>FAQ 생성</translation>
    </message>
    <message id="quick_action_faq_generation_prompt">
        <source>Create 5 frequently asked questions and answers based on the document.</source>
        <translation>문서를 바탕으로 자주 묻는 질문 5가지와 답변을 만들어 주세요.</translation>
    </message>
    <message id="quick_action_file_description_label">
        <source>File Description</source>
        <translation>파일 설명</translation>
    </message>
    <message id="quick_action_file_description_prompt">
        <source>Explain the file.</source>
        <translation>파일을 설명해 주세요.</translation>
    </message>
    <message id="quick_action_financial_analysis_label">
        <source>Financial Analysis</source>
        <translation>재무 분석</translation>
    </message>
    <message id="quick_action_financial_analysis_prompt">
        <source>Analyze the financial data in the document and suggest improvement plans.</source>
        <translation>문서의 재무 데이터를 분석하고 개선 방안을 제안해 주세요.</translation>
    </message>
    <message id="quick_action_follow_up_action_label">
        <source>Follow-up Action</source>
        <translation>후속 조치</translation>
    </message>
    <message id="quick_action_follow_up_action_prompt">
        <source>Analyze the file and suggest follow-up actions.</source>
        <translation>파일을 분석하고 후속 조치를 제안해 주세요.</translation>
    </message>
    <message id="quick_action_improvement_suggestion_label">
        <source>Improvement Suggestion</source>
        <translation>개선 제안</translation>
    </message>
    <message id="quick_action_improvement_suggestion_prompt">
        <source>Suggest 3 directions for improvement for this document.</source>
        <translation>이 문서에 대한 개선 방향 3가지를 제안해 주세요.</translation>
    </message>
    <message id="quick_action_insights_label">
        <source>Insights</source>
        <translation>인사이트</translation>
    </message>
    <message id="quick_action_insights_prompt">
        <source>Analyze the main data of the document and tell me the insights.</source>
        <translation>문서의 주요 데이터를 분석하고 인사이트를 알려주세요.</translation>
    </message>
    <message id="quick_action_key_clauses_label">
        <source>Key Clauses</source>
        <translation>주요 조항</translation>
    </message>
    <message id="quick_action_key_clauses_prompt">
        <source>Inform me of the key clauses and precautions in the document.</source>
        <translation>문서의 주요 조항과 주의사항을 알려주세요.</translation>
    </message>
    <message id="quick_action_keyword_extraction_label">
        <source>Keyword Extraction</source>
        <translation>키워드 추출</translation>
    </message>
    <message id="quick_action_keyword_extraction_prompt">
        <source>Extract key keywords and concepts from the PDF.</source>
        <translation>PDF에서 핵심 키워드와 개념을 추출해 주세요.</translation>
    </message>
    <message id="quick_action_omission_check_label">
        <source>Omission Check</source>
        <translation>누락 사항 확인</translation>
    </message>
    <message id="quick_action_omission_check_prompt">
        <source>Let me know if anything seems missing or needs supplement in the document.</source>
        <translation>문서에서 누락되거나 보완이 필요한 내용이 있으면 알려주세요.</translation>
    </message>
    <message id="quick_action_presentation_script_label">
        <source>Presentation Script</source>
        <translation>발표 스크립트</translation>
    </message>
    <message id="quick_action_presentation_script_prompt">
        <source>Create a presentation script based on the presentation materials.</source>
        <translation>발표 자료를 바탕으로 발표 스크립트를 만들어 주세요.</translation>
    </message>
    <message id="quick_action_risk_analysis_label">
        <source>Risk Analysis</source>
        <translation>리스크 분석</translation>
    </message>
    <message id="quick_action_risk_analysis_prompt">
        <source>Inform me of potential risks and countermeasures in the document.</source>
        <translation>문서에서 잠재적인 리스크와 대응 방안을 알려주세요.</translation>
    </message>
    <message id="quick_action_suggest_next_question_label">
        <source>Suggest Next Question</source>
        <translation>추가 질문 제안</translation>
    </message>
    <message id="quick_action_suggest_next_question_prompt">
        <source>Suggest 3 additional questions that would be good to check based on the conversation.</source>
        <translation>대화를 바탕으로 추가로 확인하면 좋을 질문 3가지를 제안해 주세요.</translation>
    </message>
    <message id="quick_action_summarize_label">
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message id="quick_action_summarize_prompt">
        <source>Summarize the core points of the document.</source>
        <translation>문서의 핵심 내용을 요약해 주세요.</translation>
    </message>
    <message id="quick_action_summary_report_label">
        <source>Summary Report</source>
        <translation>요약 보고</translation>
    </message>
    <message id="quick_action_summary_report_prompt">
        <source>Summarize the main points of the document into 3 lines for reporting.</source>
        <translation>문서의 핵심 내용을 보고용으로 3줄로 요약해 주세요.</translation>
    </message>
    <message id="rag_progress_empty_subtitle">
        <source>Files being processed by AI will appear here</source>
        <translation>AI가 처리 중인 파일이 여기에 표시됩니다</translation>
    </message>
    <message id="rag_progress_empty_title">
        <source>No files in progress</source>
        <translation>처리 중인 파일 없음</translation>
    </message>
    <message id="rag_progress_title">
        <source>RAG Progress</source>
        <translation>RAG 진행 상황</translation>
    </message>
    <message id="rag_status_ai_ready">
        <source>AI ready</source>
        <translation>AI 준비 완료</translation>
    </message>
    <message id="rag_status_failed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="rag_status_in_queue">
        <source>In queue</source>
        <translation>대기 중</translation>
    </message>
    <message id="rag_status_no_label">
        <source>No Label</source>
        <translation>라벨 없음</translation>
    </message>
    <message id="rag_status_processing">
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message id="rag_status_unsupported">
        <source>Unsupported</source>
        <translation>지원 안 함</translation>
    </message>
    <message id="section_connectors">
        <source>Connectors</source>
        <translation>커넥터</translation>
    </message>
    <message id="section_danger_zone">
        <source>Danger zone</source>
        <translation>위험 구역</translation>
    </message>
    <message id="section_full_read">
        <source>Full Read</source>
        <translation>전체 읽기</translation>
    </message>
    <message id="section_smart_search">
        <source>Smart search</source>
        <translation>스마트 검색</translation>
    </message>
    <message id="section_web_search">
        <source>Web search</source>
        <translation>웹 검색</translation>
    </message>
    <message id="setting_ai_connectors">
        <source>AI Connectors</source>
        <translation>AI 커넥터</translation>
    </message>
    <message id="setting_ai_connectors_desc">
        <source>Connect AI services</source>
        <translation>AI 서비스 연결</translation>
    </message>
    <message id="setting_audit_log">
        <source>Audit log</source>
        <translation>감사 로그</translation>
    </message>
    <message id="setting_audit_log_desc">
        <source>Track and review all actions</source>
        <translation>모든 작업을 추적하고 검토합니다</translation>
    </message>
    <message id="setting_danger_btn_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="setting_danger_btn_leave">
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message id="setting_danger_btn_leave_workspace">
        <source>Leave workspace</source>
        <translation>워크스페이스 나가기</translation>
    </message>
    <message id="setting_danger_sheet_btn_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="setting_danger_sheet_btn_logout">
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="setting_danger_sheet_delete_account_subtitle">
        <source>and delete all associated data</source>
        <translation>및 모든 관련 데이터 삭제</translation>
    </message>
    <message id="setting_danger_sheet_delete_account_title">
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message id="setting_danger_sheet_language_english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="setting_danger_sheet_language_korean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="setting_danger_sheet_language_select">
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message id="setting_danger_sheet_language_title">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="setting_danger_sheet_privacy_policy">
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="setting_danger_sheet_privacy_title">
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="setting_danger_sheet_report_problem">
        <source>Report a Problem</source>
        <translation>문제 신고</translation>
    </message>
    <message id="setting_danger_sheet_report_subject">
        <source>Report a Problem</source>
        <translation>문제 신고</translation>
    </message>
    <message id="setting_danger_sheet_section_profile">
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message id="setting_danger_sheet_terms_of_use">
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message id="setting_danger_sheet_terms_title">
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message id="setting_delete_leave_btn_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="setting_delete_leave_btn_next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="setting_delete_leave_desc">
        <source>You can leave this workspace or delete it permanently.</source>
        <translation>이 워크스페이스에서 나가거나 영구적으로 삭제할 수 있습니다.</translation>
    </message>
    <message id="setting_delete_leave_hint">
        <source>Select an option</source>
        <translation>옵션을 선택하세요</translation>
    </message>
    <message id="setting_delete_leave_label_workspace">
        <source>Workspace</source>
        <translation>워크스페이스</translation>
    </message>
    <message id="setting_delete_leave_option_delete">
        <source>Delete workspace</source>
        <translation>워크스페이스 삭제</translation>
    </message>
    <message id="setting_delete_leave_option_leave">
        <source>Leave workspace</source>
        <translation>워크스페이스 나가기</translation>
    </message>
    <message id="setting_delete_leave_title">
        <source>Leave or delete workspace</source>
        <translation>워크스페이스 나가기 또는 삭제</translation>
    </message>
    <message id="setting_delete_workspace_btn_delete">
        <source>Permanently Delete Workspace</source>
        <translation>워크스페이스 영구 삭제</translation>
    </message>
    <message id="setting_delete_workspace_desc_mobile">
        <source>This action is permanent and cannot be undone. 
 To confirm deletion, please enter your account email.</source>
        <translation>이 작업은 영구적이며 취소할 수 없습니다.
삭제를 확인하려면 계정 이메일을 입력하세요.</translation>
    </message>
    <message id="setting_delete_workspace_desc_tablet">
        <source>This action is permanent and cannot be undone. 
 To confirm deletion, please enter your account email.</source>
        <translation>이 작업은 영구적이며 취소할 수 없습니다.
삭제를 확인하려면 계정 이메일을 입력하세요.</translation>
    </message>
    <message id="setting_delete_workspace_error">
        <source>Could not delete the workspace.</source>
        <translation>워크스페이스를 삭제하지 못했습니다.</translation>
    </message>
    <message id="setting_delete_workspace_label_workspaces">
        <source>Workspaces you own</source>
        <translation>소유한 워크스페이스</translation>
    </message>
    <message id="setting_delete_workspace_owner">
        <source>Owner : %1</source>
        <extracomment>%1: empty text (the one caller keeps this line hidden)</extracomment>
        <translation>소유자 : %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="setting_delete_workspace_title">
        <source>Permanently delete your entire workspace?</source>
        <translation>전체 워크스페이스를 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message id="setting_general">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="setting_general_btn_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="setting_general_btn_change">
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message id="setting_general_btn_save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="setting_general_btn_upload">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="setting_general_desc">
        <source>Manage workspace settings</source>
        <translation>워크스페이스 설정 관리</translation>
    </message>
    <message id="setting_general_header_members">
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message id="setting_general_hint_enter_name">
        <source>Enter your name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message id="setting_general_label_admins">
        <source>Admins</source>
        <translation>관리자</translation>
    </message>
    <message id="setting_general_label_all_members">
        <source>All members</source>
        <translation>전체 멤버</translation>
    </message>
    <message id="setting_general_label_members">
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message id="setting_general_tooltip_members">
        <source>Total number of members,
including the owner</source>
        <translation>소유자를 포함한
총 멤버 수</translation>
    </message>
    <message id="setting_general_validation_name_empty">
        <source>Name cannot be empty</source>
        <translation>이름을 입력해야 합니다</translation>
    </message>
    <message id="setting_general_validation_name_length">
        <source>Name cannot exceed 100 characters</source>
        <translation>이름은 100자를 초과할 수 없습니다</translation>
    </message>
    <message id="setting_groups">
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message id="setting_groups_desc">
        <source>Organize members and manage access permissions</source>
        <translation>멤버를 구성하고 접근 권한을 관리합니다</translation>
    </message>
    <message id="setting_leave_btn_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="setting_leave_btn_leave">
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message id="setting_leave_confirmation_message">
        <source>Ownership of your files will be 
 transferred to the workspace owner</source>
        <translation>파일 소유권이
워크스페이스 소유자에게 이전됩니다</translation>
    </message>
    <message id="setting_leave_confirmation_title">
        <source>Are you sure you want to leave the `%1`?</source>
        <extracomment>%1: name of the workspace</extracomment>
        <translation>`%1`을(를) 나가시겠습니까?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="setting_leave_error_candidates">
        <source>The members could not be loaded, so ownership cannot be handed over.</source>
        <translation>멤버를 불러오지 못해 소유권을 넘길 수 없습니다.</translation>
    </message>
    <message id="setting_leave_error_hand_over">
        <source>Ownership could not be handed over, so you have not left the workspace.</source>
        <translation>소유권을 넘기지 못해 워크스페이스를 나가지 않았습니다.</translation>
    </message>
    <message id="setting_leave_error_leave">
        <source>Could not leave the workspace.</source>
        <translation>워크스페이스를 나가지 못했습니다.</translation>
    </message>
    <message id="setting_leave_no_candidates">
        <source>No member can take over ownership. Invite a member or delete the workspace.</source>
        <translation>소유권을 넘겨받을 멤버가 없습니다. 멤버를 초대하거나 워크스페이스를 삭제하세요.</translation>
    </message>
    <message id="setting_leave_sheet_btn_leave">
        <source>Leave workspace</source>
        <translation>워크스페이스 나가기</translation>
    </message>
    <message id="setting_leave_sheet_desc_mobile">
        <source>You can transfer its ownership to another member. 
 If you reassign the owner role, ownership of your files 
 in Varnhold will be transferred to the new workspace 
 owner.</source>
        <translation>다른 멤버에게 소유권을 이전할 수 있습니다.
소유자 역할을 재할당하면 Varnhold의 파일 소유권이
새 워크스페이스 소유자에게 이전됩니다.</translation>
    </message>
    <message id="setting_leave_sheet_desc_tablet">
        <source>You can transfer its ownership to another member.If you reassign the owner role, 
 ownership of your files in Varnhold will be transferred to the new workspace owner.</source>
        <translation>다른 멤버에게 소유권을 이전할 수 있습니다. 소유자 역할을 재할당하면
Varnhold의 파일 소유권이 새 워크스페이스 소유자에게 이전됩니다.</translation>
    </message>
    <message id="setting_leave_sheet_label_workspaces">
        <source>Workspaces you own</source>
        <translation>소유한 워크스페이스</translation>
    </message>
    <message id="setting_leave_sheet_title">
        <source>Are you sure you want to leave the &apos;%1&apos;?</source>
        <extracomment>%1: name of the workspace; empty text when unknown</extracomment>
        <translation>&apos;%1&apos;을(를) 나가시겠습니까?</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="setting_member_selector_header">
        <source>Change Owner</source>
        <translation>소유자 변경</translation>
    </message>
    <message id="setting_member_selector_label">
        <source>Select owner</source>
        <translation>소유자 선택</translation>
    </message>
    <message id="setting_members">
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message id="setting_members_desc">
        <source>Manage team members</source>
        <translation>팀 멤버 관리</translation>
    </message>
    <message id="setting_members_dialog_remove_files_1">
        <source>All files owned by the removed member will be </source>
        <translation>제거된 멤버가 소유한 모든 파일은 </translation>
    </message>
    <message id="setting_members_dialog_remove_files_2">
        <source>transferred to the
Workspace Owner</source>
        <translation>워크스페이스 소유자에게
이전됩니다</translation>
    </message>
    <message id="setting_members_dialog_remove_files_3">
        <source>.</source>
        <translation>.</translation>
    </message>
    <message id="setting_members_dialog_remove_member_message">
        <source>Access will be revoked immediately.
The removed member will no longer be able to access the workspace.</source>
        <translation>즉시 액세스 권한이 취소됩니다.
제거된 멤버는 더 이상 워크스페이스에 접근할 수 없습니다.</translation>
    </message>
    <message id="setting_members_empty_no_matches">
        <source>No user name or account matches the 
entered keyword</source>
        <translation>입력한 키워드와 일치하는
사용자 이름 또는 계정이 없습니다</translation>
    </message>
    <message id="setting_members_error_load">
        <source>The members could not be loaded.</source>
        <translation>멤버를 불러오지 못했습니다.</translation>
    </message>
    <message id="setting_members_popup_change_role_btn">
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message id="setting_members_popup_change_role_message">
        <source>To become an Admin again, another Admin will need to update your role</source>
        <translation>다시 관리자가 되려면 다른 관리자가 역할을 업데이트해야 합니다</translation>
    </message>
    <message id="setting_members_popup_change_role_title">
        <source>Change role?</source>
        <translation>역할을 변경하시겠습니까?</translation>
    </message>
    <message id="setting_members_popup_logout_btn">
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="setting_members_popup_logout_title">
        <source>Are you sure you want to log out?</source>
        <translation>로그아웃 하시겠습니까?</translation>
    </message>
    <message id="setting_members_popup_send_invitations_btn">
        <source>Send invitations</source>
        <translation>초대 보내기</translation>
    </message>
    <message id="setting_members_popup_send_invitations_title">
        <source>Could you send an invitation email to %1 members?</source>
        <extracomment>%1: number of members to invite, as text</extracomment>
        <translation>%1명의 멤버에게 초대 이메일을 보내시겠습니까?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="setting_members_table_header_group">
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message id="setting_members_table_header_name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="setting_members_table_header_role">
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message id="setting_members_table_header_using_ai">
        <source>Using AI</source>
        <translation>AI 사용</translation>
    </message>
    <message id="setting_members_toast_ai_access_disabled">
        <source>AI access disabled</source>
        <translation>AI 접근이 비활성화되었습니다</translation>
    </message>
    <message id="setting_members_toast_ai_access_enabled">
        <source>AI access enabled</source>
        <translation>AI 접근이 활성화되었습니다</translation>
    </message>
    <message id="setting_members_toast_change_failed">
        <source>The change could not be saved.</source>
        <translation>변경 사항을 저장하지 못했습니다.</translation>
    </message>
    <message id="setting_members_toast_invitation_canceled">
        <source>The invitation has been canceled</source>
        <translation>초대가 취소되었습니다</translation>
    </message>
    <message id="setting_members_toast_invitation_sent">
        <source>Send a workspace invitation link by email</source>
        <translation>이메일로 워크스페이스 초대 링크 전송</translation>
    </message>
    <message id="setting_members_toast_member_removed">
        <source>The member has been removed</source>
        <translation>멤버가 제거되었습니다</translation>
    </message>
    <message id="setting_members_toast_role_updated">
        <source>Role has been updated</source>
        <translation>역할이 업데이트되었습니다</translation>
    </message>
    <message id="setting_my_account">
        <source>My account</source>
        <translation>내 계정</translation>
    </message>
    <message id="setting_my_account_desc">
        <source>Manage your account settings</source>
        <translation>계정 설정 관리</translation>
    </message>
    <message id="setting_page_manage_title">
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message id="setting_page_management_section">
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message id="setting_page_panels_title">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="setting_page_workspace_section">
        <source>Workspace</source>
        <translation>워크스페이스</translation>
    </message>
    <message id="setting_popup_confirm_delete_logo_btn">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="setting_popup_confirm_delete_logo_title">
        <source>Are you sure delete the workspace image?</source>
        <translation>워크스페이스 이미지를 삭제하시겠습니까?</translation>
    </message>
    <message id="setting_popup_confirm_leave_btn">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="setting_popup_confirm_leave_message">
        <source>You no longer have access to this workspace</source>
        <translation>더 이상 이 워크스페이스에 접근할 수 없습니다</translation>
    </message>
    <message id="setting_popup_confirm_leave_title">
        <source>You have left the workspace</source>
        <translation>워크스페이스를 나갔습니다</translation>
    </message>
    <message id="setting_stats_usage">
        <source>Stats &amp; Usage</source>
        <translation>통계 및 사용량</translation>
    </message>
    <message id="setting_stats_usage_desc">
        <source>Monitor your usage statistics</source>
        <translation>사용량 통계를 확인합니다</translation>
    </message>
    <message id="setting_tab_ai_connectors">
        <source>AI Connectors</source>
        <translation>AI 커넥터</translation>
    </message>
    <message id="setting_tab_general">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="setting_tab_members">
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message id="setting_tags">
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message id="setting_tags_desc">
        <source>Organize and categorize your knowledge content</source>
        <translation>지식 콘텐츠를 정리하고 분류합니다</translation>
    </message>
    <message id="setting_workspace_deleted_btn_confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="setting_workspace_deleted_message">
        <source>All members&apos; access to the 
 workspace has been revoked</source>
        <translation>모든 멤버의
워크스페이스 액세스 권한이 취소되었습니다</translation>
    </message>
    <message id="setting_workspace_deleted_title">
        <source>Your workspace is deleted</source>
        <translation>워크스페이스가 삭제되었습니다</translation>
    </message>
    <message id="share_everyone_at_workspace">
        <source>Everyone at %1</source>
        <extracomment>%1: name of the workspace</extracomment>
        <translation>%1의 모든 사람</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="share_everyone_in_workspace">
        <source>Everyone in workspace</source>
        <translation>워크스페이스의 모든 사람</translation>
    </message>
    <message id="share_file_page_title">
        <source>Shared to &quot;%1&quot;</source>
        <extracomment>%1: name of the shared item</extracomment>
        <translation>&quot;%1&quot;에 공유됨</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="share_link_access_denied">
        <source>You don&apos;t have access to this item</source>
        <translation>이 항목에 접근할 권한이 없습니다</translation>
    </message>
    <message id="share_link_back_to_drive">
        <source>Back to Drive</source>
        <translation>드라이브로 돌아가기</translation>
    </message>
    <message id="share_link_expired">
        <source>This link has expired</source>
        <translation>만료된 링크입니다</translation>
    </message>
    <message id="share_link_invalid">
        <source>This link is invalid</source>
        <translation>유효하지 않은 링크입니다</translation>
    </message>
    <message id="share_link_login_required">
        <source>Please log in to view this item</source>
        <translation>이 항목을 보려면 로그인하세요</translation>
    </message>
    <message id="share_only_people_invited">
        <source>Only people invited</source>
        <translation>초대된 사람만</translation>
    </message>
    <message id="sort_by">
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message id="sort_label_file_name">
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message id="sort_label_updated">
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message id="sort_name_asc">
        <source>Name (A-Z)</source>
        <translation>이름 (가-하)</translation>
    </message>
    <message id="sort_name_desc">
        <source>Name (Z-A)</source>
        <translation>이름 (하-가)</translation>
    </message>
    <message id="sort_updated_asc">
        <source>Updated Oldest</source>
        <translation>오래된 순</translation>
    </message>
    <message id="sort_updated_desc">
        <source>Updated Newest</source>
        <translation>최신 순</translation>
    </message>
    <message id="source_list_empty_state">
        <source>No sources available</source>
        <translation>사용할 수 있는 출처가 없습니다</translation>
    </message>
    <message id="source_list_error_fetch_details">
        <source>Failed to fetch document details</source>
        <translation>문서 세부 정보를 가져오는 데 실패했습니다</translation>
    </message>
    <message id="source_list_error_using_cached">
        <source>Using cached data</source>
        <translation>캐시된 데이터 사용 중</translation>
    </message>
    <message id="source_list_title">
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message id="source_type_web">
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message id="statsUsageActivities">
        <source>Activities</source>
        <translation>활동</translation>
    </message>
    <message id="statsUsageAll">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="statsUsageAllSelected">
        <source>All selected</source>
        <translation>전체 선택됨</translation>
    </message>
    <message id="statsUsageApply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="statsUsageAtLeastOneSelected">
        <source>At least one must stay selected. Use Select all to clear the filter.</source>
        <translation>최소 하나는 선택되어 있어야 합니다. 필터를 초기화하려면 전체 선택을 사용하세요.</translation>
    </message>
    <message id="statsUsageAvgCredits">
        <source>Avg credits / activity</source>
        <translation>활동당 평균 크레딧</translation>
    </message>
    <message id="statsUsageCreditUsageOverTime">
        <source>Credit usage over time</source>
        <translation>기간별 크레딧 사용량</translation>
    </message>
    <message id="statsUsageCreditUsed">
        <source>Credits used</source>
        <translation>사용한 크레딧</translation>
    </message>
    <message id="statsUsageCredits">
        <source>credits</source>
        <translation>크레딧</translation>
    </message>
    <message id="statsUsageCreditsCol">
        <source>CREDITS</source>
        <translation>크레딧</translation>
    </message>
    <message id="statsUsageCreditsUsed">
        <source>Credits used</source>
        <translation>사용한 크레딧</translation>
    </message>
    <message id="statsUsageCurrentBillingCycle">
        <source>Current billing cycle</source>
        <translation>현재 청구 주기</translation>
    </message>
    <message id="statsUsageDailyConsumption">
        <source>Daily consumption, stacked by %1</source>
        <extracomment>%1: label of the grouping dimension</extracomment>
        <translation>%1별 일별 사용량</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="statsUsageEventCol">
        <source>EVENT</source>
        <translation>이벤트</translation>
    </message>
    <message id="statsUsageEventTypesCount">
        <source>EVENT TYPES</source>
        <translation>이벤트 유형</translation>
    </message>
    <message id="statsUsageLogs">
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message id="statsUsageLogsSubtitle">
        <source>Every credit-consuming event, newest first</source>
        <translation>크레딧을 사용한 모든 이벤트, 최신순</translation>
    </message>
    <message id="statsUsageMember">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="statsUsageMembersCount">
        <source>MEMBERS</source>
        <translation>멤버</translation>
    </message>
    <message id="statsUsageModel">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="statsUsageModelCol">
        <source>MODEL</source>
        <translation>모델</translation>
    </message>
    <message id="statsUsageModelsCount">
        <source>MODELS</source>
        <translation>모델</translation>
    </message>
    <message id="statsUsageNOfMSelected">
        <source>%1 of %2 selected</source>
        <extracomment>%1 number selected; %2 number of choices</extracomment>
        <translation>%2 중 %1개 선택됨</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="statsUsageNoActivity">
        <source>No activity matches the current filters</source>
        <translation>현재 필터에 맞는 활동이 없습니다</translation>
    </message>
    <message id="statsUsageNoMatches">
        <source>No matches</source>
        <translation>일치하는 항목 없음</translation>
    </message>
    <message id="statsUsageNoUsage">
        <source>No usage recorded in this period</source>
        <translation>이 기간에 사용 내역이 없습니다</translation>
    </message>
    <message id="statsUsageOf">
        <source>of</source>
        <translation>중</translation>
    </message>
    <message id="statsUsageOther">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="statsUsagePeriodLast30">
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message id="statsUsagePeriodLast7">
        <source>Last 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message id="statsUsagePeriodLast90">
        <source>Last 90 days</source>
        <translation>최근 90일</translation>
    </message>
    <message id="statsUsagePeriodLastMonth">
        <source>Last month</source>
        <translation>지난 달</translation>
    </message>
    <message id="statsUsagePeriodThisMonth">
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message id="statsUsagePeriodYearToDate">
        <source>Year to date</source>
        <translation>올해 누계</translation>
    </message>
    <message id="statsUsagePlanAllocation">
        <source>Plan allocation</source>
        <translation>플랜 할당량</translation>
    </message>
    <message id="statsUsageRange">
        <source>%1–%2 of %3</source>
        <extracomment>%1 first row of the page; %2 last row of the page; %3 total rows</extracomment>
        <translation>%3 중 %1–%2</translation>
        <extra-kestrum-args>int int int</extra-kestrum-args>
    </message>
    <message id="statsUsageRemaining">
        <source>%1 remaining of %2</source>
        <extracomment>%1 remaining credits, formatted; %2 allocated credits, formatted</extracomment>
        <translation>%2 중 %1 남음</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="statsUsageResourceCol">
        <source>RESOURCE</source>
        <translation>리소스</translation>
    </message>
    <message id="statsUsageRowsPerPage">
        <source>Rows per page</source>
        <translation>페이지당 행 수</translation>
    </message>
    <message id="statsUsageRuns">
        <source>runs</source>
        <translation>실행</translation>
    </message>
    <message id="statsUsageSearchEventTypes">
        <source>Search event types</source>
        <translation>이벤트 유형 검색</translation>
    </message>
    <message id="statsUsageSearchMembers">
        <source>Search members</source>
        <translation>멤버 검색</translation>
    </message>
    <message id="statsUsageSearchModels">
        <source>Search models</source>
        <translation>모델 검색</translation>
    </message>
    <message id="statsUsageSelectAll">
        <source>Select all</source>
        <translation>전체 선택</translation>
    </message>
    <message id="statsUsageSelected">
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
    <message id="statsUsageStorage">
        <source>Storage</source>
        <translation>스토리지</translation>
    </message>
    <message id="statsUsageStorageAndCredits">
        <source>Storage &amp; Credits</source>
        <translation>스토리지 및 크레딧</translation>
    </message>
    <message id="statsUsageTooltipActivities">
        <source>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</source>
        <translation>선택된 기간 내 크레딧이 소비된 AI 작업 수 — 채팅 메시지, 문서 분석, 임베딩 각각이 1회로 계산됩니다.</translation>
    </message>
    <message id="statsUsageTooltipAllocation">
        <source>Plan allocation and storage are workspace-level figures for the current billing cycle. They are not affected by the model, member or period filters.</source>
        <translation>플랜 할당량과 스토리지는 현재 결제 주기의 워크스페이스 단위 수치입니다. 모델, 멤버 또는 기간 필터의 영향을 받지 않습니다.</translation>
    </message>
    <message id="statsUsageTooltipAvgCredits">
        <source>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</source>
        <translation>단일 활동의 평균 크레딧 비용입니다. 값이 낮을수록 더 저렴한 모델 또는 짧은 요청을 의미합니다.</translation>
    </message>
    <message id="statsUsageTooltipCredits">
        <source>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</source>
        <translation>선택된 기간에 소비된 크레딧으로, 아래 차트와 일치합니다. 플랜 할당량은 &apos;스토리지 및 크레딧&apos;에서 별도로 표시됩니다.</translation>
    </message>
    <message id="statsUsageTopActivity">
        <source>Top activity</source>
        <translation>최다 활동</translation>
    </message>
    <message id="statsUsageTopConsumers">
        <source>Top consumers</source>
        <translation>상위 사용자</translation>
    </message>
    <message id="statsUsageTopModel">
        <source>Top model</source>
        <translation>최다 사용 모델</translation>
    </message>
    <message id="statsUsageTopUser">
        <source>Top user</source>
        <translation>최다 사용자</translation>
    </message>
    <message id="statsUsageTruncated">
        <source>The selected range needs more daily rows than the usage API returns in one page, so part of it may be missing from this chart.</source>
        <translation>선택한 범위가 사용 API가 한 페이지에서 반환하는 일별 행보다 많아 일부가 누락될 수 있습니다.</translation>
    </message>
    <message id="statsUsageType">
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message id="statsUsageUsedPercent">
        <source>%1% used · resets on renewal</source>
        <extracomment>%1: storage used in per cent with one decimal</extracomment>
        <translation>%1% 사용됨 · 갱신 시 초기화</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_analytics">
        <source>Usage analytics</source>
        <translation>사용량 분석</translation>
    </message>
    <message id="stats_analytics_desc">
        <source>Analyze credit usage over time</source>
        <translation>기간별 크레딧 사용량을 분석합니다</translation>
    </message>
    <message id="stats_breakdown">
        <source>Usage breakdown</source>
        <translation>사용량 내역</translation>
    </message>
    <message id="stats_breakdown_desc">
        <source>See how credits are spent</source>
        <translation>크레딧 사용 내역을 확인합니다</translation>
    </message>
    <message id="stats_overview">
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message id="stats_recent_activity">
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message id="stats_recent_activity_desc">
        <source>See the latest credit-consuming activity</source>
        <translation>크레딧을 사용한 최근 활동을 확인합니다</translation>
    </message>
    <message id="stats_team_members">
        <source>Team members</source>
        <translation>팀 멤버</translation>
    </message>
    <message id="stats_team_members_desc">
        <source>See usage by team member</source>
        <translation>팀 멤버별 사용량을 확인합니다</translation>
    </message>
    <message id="stats_usage_allocation_credits_used_label">
        <source>Credits used</source>
        <translation>사용한 크레딧</translation>
    </message>
    <message id="stats_usage_allocation_cycle_fallback">
        <source>Current billing cycle</source>
        <translation>현재 청구 주기</translation>
    </message>
    <message id="stats_usage_allocation_error_title">
        <source>Couldn&apos;t load your plan</source>
        <translation>요금제를 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_allocation_no_credits">
        <source>No credits allocated</source>
        <translation>할당된 크레딧 없음</translation>
    </message>
    <message id="stats_usage_allocation_no_storage">
        <source>No storage allocated</source>
        <translation>할당된 스토리지 없음</translation>
    </message>
    <message id="stats_usage_allocation_refresh_failed">
        <source>Couldn&apos;t refresh — pull to try again</source>
        <translation>새로고침하지 못했습니다 — 아래로 당겨 다시 시도하세요</translation>
    </message>
    <message id="stats_usage_allocation_remaining_of">
        <source>%1 remaining of %2</source>
        <extracomment>%1 remaining credits, formatted; %2 allocated credits, formatted</extracomment>
        <translation>%2 중 %1 남음</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_storage_caption">
        <source>%1% used · resets on renewal</source>
        <extracomment>%1: storage used in per cent, formatted</extracomment>
        <translation>%1% 사용 · 갱신 시 초기화</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_storage_label">
        <source>Storage</source>
        <translation>스토리지</translation>
    </message>
    <message id="stats_usage_allocation_storage_of">
        <source>%1 of %2</source>
        <extracomment>%1 storage used; %2 storage allocated, both formatted as sizes</extracomment>
        <translation>%1 (총 %2)</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_subtitle">
        <source>Plan allocation · %1</source>
        <extracomment>%1: label of the credit period (its dates, or the text of `stats_usage_allocation_cycle_fallback`)</extracomment>
        <translation>플랜 할당량 · %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_title">
        <source>Storage &amp; Credits</source>
        <translation>스토리지 및 크레딧</translation>
    </message>
    <message id="stats_usage_allocation_tooltip">
        <source>Plan allocation and storage are workspace-level figures for this billing cycle — filters above don&apos;t affect them.</source>
        <translation>플랜 할당량과 스토리지는 이번 청구 주기의 워크스페이스 단위 수치입니다 — 위 필터의 영향을 받지 않습니다.</translation>
    </message>
    <message id="stats_usage_analytics_avg_credits">
        <source>Avg credits / activity</source>
        <translation>활동당 평균 크레딧</translation>
    </message>
    <message id="stats_usage_analytics_avg_credits_tooltip">
        <source>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</source>
        <translation>활동 1건당 평균 크레딧 비용입니다. 값이 낮을수록 더 저렴한 모델이거나 짧은 요청임을 의미합니다.</translation>
    </message>
    <message id="stats_usage_analytics_description">
        <source>Analyze credit usage over time</source>
        <translation>기간별 크레딧 사용량을 분석합니다</translation>
    </message>
    <message id="stats_usage_analytics_top_activity">
        <source>Top activity</source>
        <translation>최다 활동</translation>
    </message>
    <message id="stats_usage_analytics_top_activity_tooltip">
        <source>The activity that consumed the most credits in the selected period.</source>
        <translation>선택한 기간 동안 크레딧을 가장 많이 사용한 활동입니다.</translation>
    </message>
    <message id="stats_usage_analytics_top_model">
        <source>Top model</source>
        <translation>최다 사용 모델</translation>
    </message>
    <message id="stats_usage_analytics_top_model_tooltip">
        <source>The model that consumed the most credits in the selected period.</source>
        <translation>선택한 기간 동안 크레딧을 가장 많이 사용한 모델입니다.</translation>
    </message>
    <message id="stats_usage_analytics_top_user">
        <source>Top user</source>
        <translation>최다 사용자</translation>
    </message>
    <message id="stats_usage_analytics_top_user_tooltip">
        <source>The member who consumed the most credits in the selected period.</source>
        <translation>선택한 기간 동안 크레딧을 가장 많이 사용한 멤버입니다.</translation>
    </message>
    <message id="stats_usage_analytics_total_activities">
        <source>Activities</source>
        <translation>활동</translation>
    </message>
    <message id="stats_usage_analytics_total_activities_tooltip">
        <source>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</source>
        <translation>선택한 기간 동안 크레딧을 사용한 AI 작업 수입니다 — 채팅 메시지, 문서 분석, 임베딩이 각각 1건으로 집계됩니다.</translation>
    </message>
    <message id="stats_usage_analytics_total_credits">
        <source>Credits used</source>
        <translation>사용한 크레딧</translation>
    </message>
    <message id="stats_usage_analytics_total_credits_tooltip">
        <source>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</source>
        <translation>선택한 기간 동안 사용한 크레딧으로, 아래 차트와 동일한 값입니다. 요금제 할당량은 &apos;스토리지 및 크레딧&apos;에 별도로 표시됩니다.</translation>
    </message>
    <message id="stats_usage_breakdown_credits_total">
        <source>Total credits</source>
        <translation>총 크레딧</translation>
    </message>
    <message id="stats_usage_breakdown_description">
        <source>See how credits are spent</source>
        <translation>크레딧 사용 내역을 확인합니다</translation>
    </message>
    <message id="stats_usage_breakdown_empty_state">
        <source>No usage recorded in this period</source>
        <translation>이 기간에 기록된 사용량이 없습니다</translation>
    </message>
    <message id="stats_usage_breakdown_total_credits">
        <source>Total credits</source>
        <translation>총 크레딧</translation>
    </message>
    <message id="stats_usage_breakdown_transaction_plural">
        <source>transactions</source>
        <translation>건</translation>
    </message>
    <message id="stats_usage_breakdown_transaction_singular">
        <source>transaction</source>
        <translation>건</translation>
    </message>
    <message id="stats_usage_chart_empty_title">
        <source>No usage recorded in this period</source>
        <translation>이 기간에 기록된 사용량이 없습니다</translation>
    </message>
    <message id="stats_usage_chart_error_title">
        <source>Couldn&apos;t load usage data</source>
        <translation>사용량 데이터를 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_chart_group_by_activity">
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message id="stats_usage_chart_group_by_model">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="stats_usage_chart_group_by_user">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="stats_usage_chart_retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="stats_usage_chart_series_other">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="stats_usage_chart_subtitle">
        <source>Daily consumption, stacked by %1</source>
        <extracomment>%1: label of the grouping dimension</extracomment>
        <translation>%1별로 누적된 일일 사용량</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_usage_chart_title">
        <source>Credit usage over time</source>
        <translation>기간별 크레딧 사용량</translation>
    </message>
    <message id="stats_usage_chart_tooltip_total">
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message id="stats_usage_chart_truncated">
        <source>This range is too long to show in full — some early days may be missing.</source>
        <translation>선택한 기간이 너무 길어 전체를 표시할 수 없습니다 — 초반 일부 날짜가 누락될 수 있습니다.</translation>
    </message>
    <message id="stats_usage_filter_apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="stats_usage_filter_count_label_activity_types">
        <source>%1 EVENT TYPES</source>
        <extracomment>%1: number of event types</extracomment>
        <translation>이벤트 유형 %1개</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_count_label_members">
        <source>%1 MEMBERS</source>
        <extracomment>%1: number of members</extracomment>
        <translation>멤버 %1개</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_count_label_models">
        <source>%1 MODELS</source>
        <extracomment>%1: number of models</extracomment>
        <translation>모델 %1개</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_footer_count">
        <source>%1 of %2 selected</source>
        <extracomment>%1 number selected; %2 number of choices</extracomment>
        <translation>%2개 중 %1개 선택됨</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_load_error_activity_types">
        <source>Couldn&apos;t load event types</source>
        <translation>이벤트 유형을 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_filter_load_error_members">
        <source>Couldn&apos;t load members</source>
        <translation>멤버를 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_filter_load_error_models">
        <source>Couldn&apos;t load models</source>
        <translation>모델을 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_filter_loading_members">
        <source>Loading members...</source>
        <translation>멤버 불러오는 중...</translation>
    </message>
    <message id="stats_usage_filter_loading_models">
        <source>Loading models...</source>
        <translation>모델 불러오는 중...</translation>
    </message>
    <message id="stats_usage_filter_locked_hint">
        <source>At least one must stay selected — tap Select all to clear.</source>
        <translation>선택 항목이 최소 1개 있어야 합니다. 전체 선택을 눌러 해제하세요.</translation>
    </message>
    <message id="stats_usage_filter_member_prefix">
        <source>Member: </source>
        <translation>멤버: </translation>
    </message>
    <message id="stats_usage_filter_member_sheet_title">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="stats_usage_filter_model_prefix">
        <source>Model: </source>
        <translation>모델: </translation>
    </message>
    <message id="stats_usage_filter_model_sheet_title">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="stats_usage_filter_month_apr">
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message id="stats_usage_filter_month_aug">
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message id="stats_usage_filter_month_dec">
        <source>Dec</source>
        <translation>12월</translation>
    </message>
    <message id="stats_usage_filter_month_feb">
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message id="stats_usage_filter_month_jan">
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message id="stats_usage_filter_month_jul">
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message id="stats_usage_filter_month_jun">
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message id="stats_usage_filter_month_mar">
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message id="stats_usage_filter_month_may">
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message id="stats_usage_filter_month_nov">
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message id="stats_usage_filter_month_oct">
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message id="stats_usage_filter_month_sep">
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message id="stats_usage_filter_no_matches">
        <source>No matches</source>
        <translation>일치하는 항목 없음</translation>
    </message>
    <message id="stats_usage_filter_no_usage_body">
        <source>No AI activity in this period.</source>
        <translation>이 기간에 AI 사용 내역이 없습니다.</translation>
    </message>
    <message id="stats_usage_filter_no_usage_title_activity_types">
        <source>No event types yet</source>
        <translation>아직 이벤트 유형이 없습니다</translation>
    </message>
    <message id="stats_usage_filter_no_usage_title_members">
        <source>No members with usage yet</source>
        <translation>아직 사용 기록이 있는 멤버가 없습니다</translation>
    </message>
    <message id="stats_usage_filter_no_usage_title_models">
        <source>No models used yet</source>
        <translation>아직 사용한 모델이 없습니다</translation>
    </message>
    <message id="stats_usage_filter_period_chip_calendar_label">
        <source>Change period</source>
        <translation>기간 변경</translation>
    </message>
    <message id="stats_usage_filter_period_last_30_days">
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message id="stats_usage_filter_period_last_7_days">
        <source>Last 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message id="stats_usage_filter_period_last_90_days">
        <source>Last 90 days</source>
        <translation>최근 90일</translation>
    </message>
    <message id="stats_usage_filter_period_last_month">
        <source>Last month</source>
        <translation>지난 달</translation>
    </message>
    <message id="stats_usage_filter_period_sheet_title">
        <source>Period</source>
        <translation>기간</translation>
    </message>
    <message id="stats_usage_filter_period_this_month">
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message id="stats_usage_filter_period_year_to_date">
        <source>Year to date</source>
        <translation>올해 누계</translation>
    </message>
    <message id="stats_usage_filter_range_30d">
        <source>30D</source>
        <translation>30일</translation>
    </message>
    <message id="stats_usage_filter_range_7d">
        <source>7D</source>
        <translation>7일</translation>
    </message>
    <message id="stats_usage_filter_range_90d">
        <source>90D</source>
        <translation>90일</translation>
    </message>
    <message id="stats_usage_filter_retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="stats_usage_filter_search_event_types_placeholder">
        <source>Search event types</source>
        <translation>이벤트 유형 검색</translation>
    </message>
    <message id="stats_usage_filter_search_members_placeholder">
        <source>Search members</source>
        <translation>멤버 검색</translation>
    </message>
    <message id="stats_usage_filter_search_models_placeholder">
        <source>Search models</source>
        <translation>모델 검색</translation>
    </message>
    <message id="stats_usage_filter_select_all">
        <source>Select all</source>
        <translation>전체 선택</translation>
    </message>
    <message id="stats_usage_filter_type_prefix">
        <source>Type: </source>
        <translation>유형: </translation>
    </message>
    <message id="stats_usage_filter_type_sheet_title">
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message id="stats_usage_filter_value_all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="stats_usage_filter_value_n_selected">
        <source>%1 selected</source>
        <extracomment>%1: number selected</extracomment>
        <translation>%1개 선택됨</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_year_nav_next">
        <source>Next year</source>
        <translation>다음 연도</translation>
    </message>
    <message id="stats_usage_filter_year_nav_previous">
        <source>Previous year</source>
        <translation>이전 연도</translation>
    </message>
    <message id="stats_usage_kpi_activities_label">
        <source>Activities</source>
        <translation>활동</translation>
    </message>
    <message id="stats_usage_kpi_avg_label">
        <source>Avg credits / activity</source>
        <translation>활동당 평균 크레딧</translation>
    </message>
    <message id="stats_usage_kpi_credits_label">
        <source>Credits used</source>
        <translation>사용한 크레딧</translation>
    </message>
    <message id="stats_usage_kpi_credits_unit">
        <source>credits</source>
        <translation>크레딧</translation>
    </message>
    <message id="stats_usage_kpi_error_inline">
        <source>Couldn&apos;t load</source>
        <translation>불러오지 못함</translation>
    </message>
    <message id="stats_usage_kpi_hint_activities">
        <source>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</source>
        <translation>선택한 기간 동안 크레딧을 사용한 AI 작업 수입니다 — 채팅 메시지, 문서 분석, 임베딩이 각각 1건으로 집계됩니다.</translation>
    </message>
    <message id="stats_usage_kpi_hint_avg">
        <source>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</source>
        <translation>활동 1건당 평균 크레딧 비용입니다. 값이 낮을수록 더 저렴한 모델이거나 짧은 요청임을 의미합니다.</translation>
    </message>
    <message id="stats_usage_kpi_hint_credits">
        <source>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</source>
        <translation>선택한 기간 동안 사용한 크레딧으로, 아래 차트와 동일한 값입니다. 요금제 할당량은 &apos;저장공간 및 크레딧&apos;에 별도로 표시됩니다.</translation>
    </message>
    <message id="stats_usage_kpi_runs_unit">
        <source>runs</source>
        <translation>회</translation>
    </message>
    <message id="stats_usage_log_card_subtitle">
        <source>Every credit-consuming event, newest first</source>
        <translation>크레딧을 사용하는 모든 이벤트 (최신순)</translation>
    </message>
    <message id="stats_usage_log_card_title">
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message id="stats_usage_log_empty">
        <source>No activity matches the current filters</source>
        <translation>현재 필터와 일치하는 활동이 없습니다</translation>
    </message>
    <message id="stats_usage_log_error_body">
        <source>Check your connection and try again.</source>
        <translation>연결 상태를 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message id="stats_usage_log_error_title">
        <source>Couldn&apos;t load usage log</source>
        <translation>사용 로그를 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_log_load_more">
        <source>Load more (%1)</source>
        <translation>더 불러오기 (%1)</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="stats_usage_log_loaded_of_total">
        <source>%1 of %2 events</source>
        <translation>%2개 이벤트 중 %1개</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="stats_usage_log_loading_more">
        <source>Loading more…</source>
        <translation>더 불러오는 중…</translation>
    </message>
    <message id="stats_usage_log_per_page_label">
        <source>Rows per page</source>
        <translation>페이지당 행 수</translation>
    </message>
    <message id="stats_usage_log_resolving">
        <source>Opening…</source>
        <translation>여는 중…</translation>
    </message>
    <message id="stats_usage_log_resource_unavailable_reason">
        <source>Resource no longer exists — can&apos;t be opened.</source>
        <translation>리소스가 더 이상 존재하지 않아 열 수 없습니다.</translation>
    </message>
    <message id="stats_usage_log_slow_load_message">
        <source>This is taking longer than usual</source>
        <translation>평소보다 시간이 더 걸리고 있어요</translation>
    </message>
    <message id="stats_usage_menu_analytics_subtitle">
        <source>Analyze credit usage over time</source>
        <translation>기간별 크레딧 사용량을 분석합니다</translation>
    </message>
    <message id="stats_usage_menu_analytics_title">
        <source>Usage analytics</source>
        <translation>사용량 분석</translation>
    </message>
    <message id="stats_usage_menu_breakdown_subtitle">
        <source>See how credits are spent</source>
        <translation>크레딧 사용 내역을 확인합니다</translation>
    </message>
    <message id="stats_usage_menu_breakdown_title">
        <source>Usage breakdown</source>
        <translation>사용량 내역</translation>
    </message>
    <message id="stats_usage_menu_overview_title">
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message id="stats_usage_menu_recent_activity_subtitle">
        <source>See the latest credit-consuming activity</source>
        <translation>크레딧을 사용한 최근 활동을 확인합니다</translation>
    </message>
    <message id="stats_usage_menu_recent_activity_title">
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message id="stats_usage_menu_team_members_subtitle">
        <source>See usage by team member</source>
        <translation>팀 멤버별 사용량을 확인합니다</translation>
    </message>
    <message id="stats_usage_menu_team_members_title">
        <source>Team members</source>
        <translation>팀 멤버</translation>
    </message>
    <message id="stats_usage_overview_credits_allocated_suffix">
        <source>credits allocated</source>
        <translation>크레딧 할당됨</translation>
    </message>
    <message id="stats_usage_overview_credits_percentage">
        <source>% used</source>
        <translation>% 사용됨</translation>
    </message>
    <message id="stats_usage_overview_credits_used">
        <source>Credits used</source>
        <translation>사용한 크레딧</translation>
    </message>
    <message id="stats_usage_overview_start_date">
        <source>Start date</source>
        <translation>시작일</translation>
    </message>
    <message id="stats_usage_overview_storage_and_credits">
        <source>Storage &amp; Credits</source>
        <translation>스토리지 및 크레딧</translation>
    </message>
    <message id="stats_usage_overview_storage_info_1">
        <source>Storage counts every file uploaded to the workspace.</source>
        <translation>스토리지에는 워크스페이스에 업로드된 모든 파일이 포함됩니다.</translation>
    </message>
    <message id="stats_usage_overview_storage_info_2">
        <source>Files in the trash count until the trash is emptied.</source>
        <translation>휴지통에 있는 파일은 휴지통을 비울 때까지 포함됩니다.</translation>
    </message>
    <message id="stats_usage_overview_storage_info_3">
        <source>Credits reset when your plan renews.</source>
        <translation>크레딧은 플랜이 갱신될 때 초기화됩니다.</translation>
    </message>
    <message id="stats_usage_overview_storage_info_title">
        <source>About storage</source>
        <translation>스토리지 안내</translation>
    </message>
    <message id="stats_usage_overview_storage_of">
        <source>of</source>
        <translation>/</translation>
    </message>
    <message id="stats_usage_overview_storage_tooltip">
        <source>Storage used by all files of the workspace</source>
        <translation>워크스페이스의 모든 파일이 사용하는 스토리지</translation>
    </message>
    <message id="stats_usage_overview_storage_usage">
        <source>Storage usage</source>
        <translation>스토리지 사용량</translation>
    </message>
    <message id="stats_usage_overview_storage_used">
        <source>Storage used</source>
        <translation>사용한 스토리지</translation>
    </message>
    <message id="stats_usage_overview_total_credits">
        <source>Total credits</source>
        <translation>총 크레딧</translation>
    </message>
    <message id="stats_usage_page_description">
        <source>Monitor your usage statistics</source>
        <translation>사용량 통계를 확인합니다</translation>
    </message>
    <message id="stats_usage_recent_activity_credits_label">
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message id="stats_usage_recent_activity_description">
        <source>See the latest credit-consuming activity</source>
        <translation>크레딧을 사용한 최근 활동을 확인합니다</translation>
    </message>
    <message id="stats_usage_recent_activity_empty_state_message">
        <source>Activity will appear here once your team uses AI.</source>
        <translation>팀이 AI를 사용하면 활동이 여기에 표시됩니다.</translation>
    </message>
    <message id="stats_usage_recent_activity_empty_state_title">
        <source>No recent activity</source>
        <translation>최근 활동 없음</translation>
    </message>
    <message id="stats_usage_recent_activity_error_title">
        <source>Couldn&apos;t load recent activity</source>
        <translation>최근 활동을 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_recent_activity_title">
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message id="stats_usage_recent_activity_track_description">
        <source>Track every credit-consuming event, newest first</source>
        <translation>크레딧을 사용한 모든 이벤트를 최신순으로 추적합니다</translation>
    </message>
    <message id="stats_usage_team_members_activities_label">
        <source>Activities</source>
        <translation>활동</translation>
    </message>
    <message id="stats_usage_team_members_description">
        <source>See usage by team member</source>
        <translation>팀 멤버별 사용량을 확인합니다</translation>
    </message>
    <message id="stats_usage_team_members_empty_state">
        <source>No team usage yet</source>
        <translation>아직 팀 사용량이 없습니다</translation>
    </message>
    <message id="stats_usage_team_members_empty_state_description">
        <source>Usage will appear here once members use AI.</source>
        <translation>멤버가 AI를 사용하면 사용량이 여기에 표시됩니다.</translation>
    </message>
    <message id="stats_usage_team_members_error_title">
        <source>Couldn&apos;t load team members</source>
        <translation>팀 멤버를 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_team_members_title">
        <source>Team members</source>
        <translation>팀 멤버</translation>
    </message>
    <message id="stats_usage_team_members_total_credits">
        <source>Total credits</source>
        <translation>총 크레딧</translation>
    </message>
    <message id="stats_usage_team_members_users_label">
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message id="stats_usage_team_total_credits_label">
        <source>Total credits</source>
        <translation>총 크레딧</translation>
    </message>
    <message id="stats_usage_team_usage_title">
        <source>Team usage</source>
        <translation>팀 사용량</translation>
    </message>
    <message id="stats_usage_time_range_select">
        <source>Select period</source>
        <translation>기간 선택</translation>
    </message>
    <message id="stats_usage_top_consumers_error_title">
        <source>Couldn&apos;t load top consumers</source>
        <translation>상위 사용 정보를 불러오지 못했습니다</translation>
    </message>
    <message id="stats_usage_top_consumers_title">
        <source>Top consumers</source>
        <translation>상위 사용자</translation>
    </message>
    <message id="stats_usage_top_consumers_top_activity">
        <source>Top activity</source>
        <translation>최다 활동</translation>
    </message>
    <message id="stats_usage_top_consumers_top_model">
        <source>Top model</source>
        <translation>최다 사용 모델</translation>
    </message>
    <message id="stats_usage_top_consumers_top_user">
        <source>Top user</source>
        <translation>최다 사용자</translation>
    </message>
    <message id="status_ai_ready">
        <source>AI ready</source>
        <translation>AI 준비 완료</translation>
    </message>
    <message id="status_cancelling_upload">
        <source>Cancelling upload...</source>
        <translation>업로드 취소 중...</translation>
    </message>
    <message id="status_chunk_failed">
        <source>Chunk failed</source>
        <translation>청크 실패</translation>
    </message>
    <message id="status_chunk_failed_title">
        <source>Vectorization failed, please check and try again.</source>
        <translation>벡터화 실패, 확인 후 다시 시도해주세요.</translation>
    </message>
    <message id="status_chunk_failed_with_reason">
        <source>Vectorization failed, please check and try again. 
 [TaskTriggerError] : %1</source>
        <translation>벡터화 실패, 확인 후 다시 시도해주세요.
[작업 트리거 오류] : %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="status_chunking">
        <source>Chunking...</source>
        <translation>청킹 중...</translation>
    </message>
    <message id="status_estimating">
        <source>Estimating...</source>
        <translation>추정 중...</translation>
    </message>
    <message id="status_extracting">
        <source>Extracting...</source>
        <translation>추출 중...</translation>
    </message>
    <message id="status_in_queue">
        <source>In Queue</source>
        <translation>대기 중</translation>
    </message>
    <message id="status_rag_unsupported">
        <source>RAG Unsupported</source>
        <translation>RAG 미지원</translation>
    </message>
    <message id="status_time_remaining">
        <source>%1 min %2 sec left</source>
        <extracomment>%1 whole minutes and %2 remaining seconds of the estimated time left; used from one minute up</extracomment>
        <translation>%1분 %2초 남음</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="status_upload_done">
        <source>Uploaded</source>
        <translation>업로드 완료</translation>
    </message>
    <message id="status_uploading_items">
        <source>Uploading %1 items</source>
        <extracomment>%1: number of items being uploaded</extracomment>
        <translation>%1개 항목 업로드 중</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="subtitle_recent_activity">
        <source>See the latest credit-consuming activity</source>
        <translation>크레딧을 사용한 최근 활동을 확인합니다</translation>
    </message>
    <message id="subtitle_team_members">
        <source>See usage by team member</source>
        <translation>팀 멤버별 사용량을 확인합니다</translation>
    </message>
    <message id="subtitle_usage_analytics">
        <source>Analyze credit usage over time</source>
        <translation>기간별 크레딧 사용량을 분석합니다</translation>
    </message>
    <message id="subtitle_usage_breakdown">
        <source>See how credits are spent</source>
        <translation>크레딧 사용 내역을 확인합니다</translation>
    </message>
    <message id="suggested_documents">
        <source>Suggested documents</source>
        <translation>추천 문서</translation>
    </message>
    <message id="suggested_folders">
        <source>Suggested folders</source>
        <translation>추천 폴더</translation>
    </message>
    <message id="tab_active_members">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="tab_all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="tab_all_locations">
        <source>All locations</source>
        <translation>모든 위치</translation>
    </message>
    <message id="tab_all_members">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="tab_ask">
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message id="tab_awaiting_access">
        <source>Awaiting access</source>
        <translation>접근 권한 대기</translation>
    </message>
    <message id="tab_awaiting_access_with_count">
        <source>Awaiting access (%1)</source>
        <extracomment>%1: number of members awaiting access</extracomment>
        <translation>액세스 대기 중 (%1)</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="tab_canvas">
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message id="tab_chat">
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message id="tab_drive">
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message id="tab_recently">
        <source>Recently</source>
        <translation>최근</translation>
    </message>
    <message id="tag_button_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="tag_button_create">
        <source>Create Tag</source>
        <translation>태그 만들기</translation>
    </message>
    <message id="tag_button_update">
        <source>Update Tag</source>
        <translation>태그 업데이트</translation>
    </message>
    <message id="tag_count">
        <source>%1 tags</source>
        <extracomment>%1: total number of tags</extracomment>
        <translation>%1개의 태그</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="tag_dialog_create_title">
        <source>Create Tag</source>
        <translation>태그 만들기</translation>
    </message>
    <message id="tag_dialog_edit_title">
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
    <message id="tag_dialog_subtitle">
        <source>Add a tag to categorize your content</source>
        <translation>콘텐츠를 분류할 태그를 추가하세요</translation>
    </message>
    <message id="tag_empty_no_results">
        <source>No tags found</source>
        <translation>태그를 찾을 수 없습니다</translation>
    </message>
    <message id="tag_empty_no_tags">
        <source>No tags yet</source>
        <translation>아직 태그가 없습니다</translation>
    </message>
    <message id="tag_form_name_label">
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message id="tag_form_name_placeholder">
        <source>Enter tag name</source>
        <translation>태그 이름을 입력하세요</translation>
    </message>
    <message id="tag_item_count">
        <source>%1 items</source>
        <extracomment>%1: number of items carrying the tag</extracomment>
        <translation>%1개 항목</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="tag_item_created">
        <source>Created: %1</source>
        <extracomment>%1: creation date of the tag, formatted</extracomment>
        <translation>생성일: %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="tag_options_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="tag_options_edit">
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
    <message id="tag_page_title">
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message id="tag_search_placeholder">
        <source>Search tags...</source>
        <translation>태그 검색...</translation>
    </message>
    <message id="task_add_tags">
        <source>Add Tags</source>
        <translation>태그 추가</translation>
    </message>
    <message id="task_add_tags_desc">
        <source>Easily manage files by setting project tags.</source>
        <translation>프로젝트 태그를 설정하여 파일을 쉽게 관리하세요.</translation>
    </message>
    <message id="task_add_tags_title">
        <source>Add Tags</source>
        <translation>태그 추가</translation>
    </message>
    <message id="task_chat_with_ai">
        <source>Chat with AI</source>
        <translation>AI와 채팅</translation>
    </message>
    <message id="task_chat_with_ai_desc">
        <source>Enter a question and get an immediate answer.</source>
        <translation>질문을 입력하고 즉시 답변을 받으세요.</translation>
    </message>
    <message id="task_chat_with_ai_title">
        <source>Chat with AI</source>
        <translation>AI와 채팅</translation>
    </message>
    <message id="task_collaborate_desc">
        <source>Work in real-time with team members in Canvas.</source>
        <translation>캔버스에서 팀원들과 실시간으로 작업하세요.</translation>
    </message>
    <message id="task_collaborate_team">
        <source>Collaborate with Team</source>
        <translation>팀과 협업</translation>
    </message>
    <message id="task_collaborate_team_desc">
        <source>Work in real-time with team members in Canvas.</source>
        <translation>캔버스에서 팀원들과 실시간으로 작업하세요.</translation>
    </message>
    <message id="task_collaborate_title">
        <source>Collaborate with Team</source>
        <translation>팀과 협업</translation>
    </message>
    <message id="task_create_canvas">
        <source>Create Canvas</source>
        <translation>캔버스 만들기</translation>
    </message>
    <message id="task_create_canvas_desc">
        <source>Create Canvas with AI and share them with your team.</source>
        <translation>AI로 캔버스를 만들고 팀과 공유하세요.</translation>
    </message>
    <message id="task_create_canvas_title">
        <source>Create Canvas</source>
        <translation>캔버스 만들기</translation>
    </message>
    <message id="task_integrated_connection">
        <source>Integrated Connection</source>
        <translation>통합 연결</translation>
    </message>
    <message id="task_integrated_connection_desc">
        <source>Connect Google Drive, Gmail, Slack.</source>
        <translation>Google Drive, Gmail, Slack을 연결하세요.</translation>
    </message>
    <message id="task_integrated_connection_title">
        <source>Integrated Connection</source>
        <translation>통합 연결</translation>
    </message>
    <message id="task_upload_files">
        <source>Upload Files</source>
        <translation>파일 업로드</translation>
    </message>
    <message id="task_upload_files_desc">
        <source>Upload and manage your documents.</source>
        <translation>문서를 업로드하고 관리하세요.</translation>
    </message>
    <message id="task_upload_files_title">
        <source>Upload Files</source>
        <translation>파일 업로드</translation>
    </message>
    <message id="text_ai_access_invitation_only">
        <source>Only allow access via invitation to use the AI service.</source>
        <translation>AI 서비스를 사용하려면 초대를 통해서만 액세스할 수 있습니다.</translation>
    </message>
    <message id="text_ai_insights">
        <source>AI Insights &amp; Inquiry</source>
        <translation>AI 인사이트 및 문의</translation>
    </message>
    <message id="text_attach_files">
        <source>Attach files</source>
        <translation>파일 첨부</translation>
    </message>
    <message id="text_auto_template">
        <source>Auto template</source>
        <translation>자동 템플릿</translation>
    </message>
    <message id="text_auto_template_description">
        <source>AI organizes content automatically</source>
        <translation>AI가 콘텐츠를 자동으로 정리합니다</translation>
    </message>
    <message id="text_available_tickets">
        <source>Available tickets</source>
        <translation>사용 가능한 티켓</translation>
    </message>
    <message id="text_browse_templates">
        <source>Browse templates</source>
        <translation>템플릿 둘러보기</translation>
    </message>
    <message id="text_build_team_knowledge">
        <source>Build Team Knowledge Base</source>
        <translation>팀 지식 베이스 구축</translation>
    </message>
    <message id="text_cannot_open_file">
        <source>Cannot open file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message id="text_collaborate_with_teams">
        <source>Collaborate with your teams</source>
        <translation>팀과 함께 협업하세요</translation>
    </message>
    <message id="text_confirm_age_description">
        <source>Varnhold Kestrum is available only to users aged 14 or older</source>
        <translation>Varnhold Kestrum는 만 14세 이상의 사용자만 이용할 수 있습니다</translation>
    </message>
    <message id="text_confirm_age_title">
        <source>Please confirm your age</source>
        <translation>나이를 확인해 주세요</translation>
    </message>
    <message id="text_downloading">
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message id="text_failed_to_load_canvas">
        <source>Failed to load canvas</source>
        <translation>캔버스를 불러오지 못했습니다</translation>
    </message>
    <message id="text_getting_started_guide">
        <source>Getting Started Guide</source>
        <translation>시작 가이드</translation>
    </message>
    <message id="text_how_can_i_help">
        <source>How can I help you today?</source>
        <translation>오늘 무엇을 도와드릴까요?</translation>
    </message>
    <message id="text_items_in_category">
        <source>%1 item(s)</source>
        <translation>%1개 항목</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="text_loading_more_conversations">
        <source>Loading more conversations...</source>
        <translation>더 많은 대화를 불러오는 중...</translation>
    </message>
    <message id="text_loading_more_messages">
        <source>Loading more messages...</source>
        <translation>더 많은 메시지를 불러오는 중...</translation>
    </message>
    <message id="text_manage_workspace_members">
        <source>Manage workspace members</source>
        <translation>워크스페이스 멤버 관리</translation>
    </message>
    <message id="text_no_canvas_in_conversation">
        <source>No canvas in this conversation</source>
        <translation>이 대화에 캔버스가 없습니다</translation>
    </message>
    <message id="text_no_content_to_preview">
        <source>No content to preview</source>
        <translation>미리 볼 내용이 없습니다</translation>
    </message>
    <message id="text_no_conversations_found">
        <source>No conversations found</source>
        <translation>대화를 찾을 수 없습니다</translation>
    </message>
    <message id="text_no_conversations_yet">
        <source>No conversations yet</source>
        <translation>아직 대화가 없습니다</translation>
    </message>
    <message id="text_no_items_found">
        <source>No items found</source>
        <translation>항목을 찾을 수 없습니다</translation>
    </message>
    <message id="text_no_models_available">
        <source>No models available</source>
        <translation>사용할 수 있는 모델이 없습니다</translation>
    </message>
    <message id="text_no_permission">
        <source>You don&apos;t have permission to access this item</source>
        <translation>이 항목에 접근할 권한이 없습니다</translation>
    </message>
    <message id="text_nothing_available">
        <source>Nothing available</source>
        <translation>사용할 수 있는 항목 없음</translation>
    </message>
    <message id="text_otp_instructions">
        <source>Enter the code here or tap the button in the email to continue. Please be sure to check your spam folder too.</source>
        <translation>계속하려면 여기에 코드를 입력하거나 이메일의 버튼을 탭하세요. 스팸 폴더도 확인해 주세요.</translation>
    </message>
    <message id="text_otp_sent_email_prefix">
        <source>We sent an email</source>
        <translation>이메일을 보냈습니다</translation>
    </message>
    <message id="text_otp_sent_title">
        <source>We sent a code to your inbox</source>
        <translation>받은편지함으로 코드를 보냈습니다</translation>
    </message>
    <message id="text_preparing_file">
        <source>Preparing file...</source>
        <translation>파일 준비 중...</translation>
    </message>
    <message id="text_select_agent">
        <source>Select Agent</source>
        <translation>에이전트 선택</translation>
    </message>
    <message id="text_select_ai_model">
        <source>Select AI Model</source>
        <translation>AI 모델 선택</translation>
    </message>
    <message id="text_select_ai_models">
        <source>Select AI Models</source>
        <translation>AI 모델 선택</translation>
    </message>
    <message id="text_select_forms">
        <source>Select forms</source>
        <translation>양식 선택</translation>
    </message>
    <message id="text_select_template">
        <source>Select template</source>
        <translation>템플릿 선택</translation>
    </message>
    <message id="text_select_template_from_knowledge">
        <source>Select a template from Knowledge</source>
        <translation>지식에서 템플릿 선택하기</translation>
    </message>
    <message id="text_selected_count">
        <source>%1 selected</source>
        <extracomment>%1: number of selected items, as text</extracomment>
        <translation>%1개 선택됨</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="text_sign_in_agree_conjunction">
        <source>and</source>
        <translation>및</translation>
    </message>
    <message id="text_sign_in_agree_prefix">
        <source>By signing in, you agree to our</source>
        <translation>로그인하면 다음에 동의하는 것입니다</translation>
    </message>
    <message id="text_start_new_chat">
        <source>Start a new chat</source>
        <translation>새 채팅 시작</translation>
    </message>
    <message id="text_tap_to_select_agent">
        <source>Tap to select an agent</source>
        <translation>탭하여 에이전트 선택</translation>
    </message>
    <message id="text_template_canvas_description">
        <source>Structure your Canvas using a template</source>
        <translation>템플릿을 사용해 캔버스를 구성하세요</translation>
    </message>
    <message id="text_try_different_search">
        <source>Try a different search term</source>
        <translation>다른 검색어를 입력해 보세요</translation>
    </message>
    <message id="text_try_new_ai_agent">
        <source>Try the new AI agent</source>
        <translation>새로운 AI 에이전트를 사용해 보세요</translation>
    </message>
    <message id="text_tutorial_complete">
        <source>Tutorial Complete</source>
        <translation>튜토리얼 완료</translation>
    </message>
    <message id="text_tutorial_complete_desc">
        <source>You&apos;re all set. Here&apos;s what you can do next.</source>
        <translation>모든 준비가 끝났습니다. 다음으로 할 수 있는 작업은 다음과 같습니다.</translation>
    </message>
    <message id="text_uploading">
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
    <message id="text_welcome_user">
        <source>Welcome, %1 👋</source>
        <extracomment>%1: name of the signed-in user</extracomment>
        <translation>%1님, 환영합니다 👋</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="text_workspace_max_limit">
        <source>You&apos;ve reached the maximum limit of 5 workspaces</source>
        <translation>워크스페이스는 최대 5개까지 생성할 수 있습니다</translation>
    </message>
    <message id="time_days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days since (2 to 6)</extracomment>
        <translation>%1일 전</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="time_hours_ago">
        <source>%1 hours ago</source>
        <extracomment>%1: whole hours since (1 to 23)</extracomment>
        <translation>%1시간 전</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="time_just_now">
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message id="time_minutes_ago">
        <source>%1 minutes ago</source>
        <extracomment>%1: whole minutes since (1 to 59)</extracomment>
        <translation>%1분 전</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="time_range_current_month">
        <source>Current month</source>
        <translation>이번 달</translation>
    </message>
    <message id="time_range_last_30_days">
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message id="time_range_last_7_days">
        <source>Last 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message id="time_range_last_90_days">
        <source>Last 90 days</source>
        <translation>최근 90일</translation>
    </message>
    <message id="time_range_last_month">
        <source>Last month</source>
        <translation>지난 달</translation>
    </message>
    <message id="time_range_last_week">
        <source>Last week</source>
        <translation>지난주</translation>
    </message>
    <message id="time_range_previous_month">
        <source>Previous month</source>
        <translation>지난 달</translation>
    </message>
    <message id="time_range_previous_week">
        <source>Previous week</source>
        <translation>지난주</translation>
    </message>
    <message id="time_range_rolling_month">
        <source>Rolling month</source>
        <translation>최근 한 달</translation>
    </message>
    <message id="time_range_rolling_quarter">
        <source>Rolling quarter</source>
        <translation>최근 분기</translation>
    </message>
    <message id="time_range_rolling_week">
        <source>Rolling week</source>
        <translation>최근 한 주</translation>
    </message>
    <message id="time_range_section_monthly">
        <source>Monthly</source>
        <translation>월간</translation>
    </message>
    <message id="time_range_section_quick">
        <source>Quick select</source>
        <translation>빠른 선택</translation>
    </message>
    <message id="time_range_section_weekly">
        <source>Weekly</source>
        <translation>주간</translation>
    </message>
    <message id="time_range_subtitle_current_day">
        <source>Today so far</source>
        <translation>오늘 현재까지</translation>
    </message>
    <message id="time_range_subtitle_current_month">
        <source>From the 1st of this month to today</source>
        <translation>이번 달 1일부터 오늘까지</translation>
    </message>
    <message id="time_range_subtitle_mon_sun">
        <source>Monday to Sunday</source>
        <translation>월요일부터 일요일까지</translation>
    </message>
    <message id="time_range_subtitle_previous_day">
        <source>All of yesterday</source>
        <translation>어제 하루 전체</translation>
    </message>
    <message id="time_range_subtitle_previous_month">
        <source>All of last month</source>
        <translation>지난 달 전체</translation>
    </message>
    <message id="time_range_subtitle_previous_week">
        <source>Monday to Sunday of last week</source>
        <translation>지난주 월요일부터 일요일까지</translation>
    </message>
    <message id="time_range_subtitle_rolling_month">
        <source>The last 30 days up to today</source>
        <translation>오늘까지 최근 30일</translation>
    </message>
    <message id="time_range_subtitle_rolling_quarter">
        <source>The last 90 days up to today</source>
        <translation>오늘까지 최근 90일</translation>
    </message>
    <message id="time_range_subtitle_rolling_week">
        <source>The last 7 days up to today</source>
        <translation>오늘까지 최근 7일</translation>
    </message>
    <message id="time_range_this_month">
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message id="time_range_this_week">
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message id="time_range_today">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="time_range_yesterday">
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="time_yesterday">
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="titleMoveItemsTo">
        <source>Move %1 item(s) to</source>
        <extracomment>%1: number of items to move</extracomment>
        <translation>%1개 항목을 이동</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="title_add_folder">
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message id="title_rename_folder">
        <source>Rename folder</source>
        <translation>폴더 이름 변경</translation>
    </message>
    <message id="title_search_results">
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message id="title_trash">
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message id="toastAnErrorOccurred">
        <source>An error occurred</source>
        <translation>오류가 발생했습니다</translation>
    </message>
    <message id="toastFailedToMoveItems">
        <source>Failed to move items</source>
        <translation>항목 이동에 실패했습니다</translation>
    </message>
    <message id="toastProcessingFilePleaseWait">
        <source>Processing file, please wait...</source>
        <translation>파일을 처리하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message id="toastRenameCompleted">
        <source>Rename completed</source>
        <translation>이름 변경 완료</translation>
    </message>
    <message id="toastSharedMembersUpdated">
        <source>Shared members has been updated</source>
        <translation>공유 멤버가 업데이트되었습니다</translation>
    </message>
    <message id="toast_added_to_drive">
        <source>Added to Drive</source>
        <translation>드라이브에 추가되었습니다</translation>
    </message>
    <message id="toast_added_to_knowledge_base">
        <source>Added to knowledge base</source>
        <translation>지식 베이스에 추가되었습니다</translation>
    </message>
    <message id="toast_agent_deleted">
        <source>Agent deleted successfully</source>
        <translation>에이전트가 삭제되었습니다</translation>
    </message>
    <message id="toast_assistant_old_conversation_outdated">
        <source>This version is outdated, please create a new conversation</source>
        <translation>이 버전은 오래되었습니다. 새 대화를 만들어 주세요</translation>
    </message>
    <message id="toast_build_knowledge_failed">
        <source>Couldn&apos;t start building AI knowledge. Please try again.</source>
        <translation>AI 지식 생성을 시작하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="toast_build_knowledge_started">
        <source>Building AI knowledge...</source>
        <translation>AI 지식을 생성하는 중...</translation>
    </message>
    <message id="toast_canvas_not_available_in_agent_mode">
        <source>Canvas is not available in agent mode</source>
        <translation>에이전트 모드에서는 캔버스를 사용할 수 없습니다</translation>
    </message>
    <message id="toast_chat_deleted">
        <source>The chat has been deleted</source>
        <translation>채팅이 삭제되었습니다</translation>
    </message>
    <message id="toast_connector_connected_success">
        <source>%1 connected successfully</source>
        <extracomment>%1: display name of the connector</extracomment>
        <translation>%1이(가) 성공적으로 연결되었습니다</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_conversation_renamed">
        <source>Conversation renamed</source>
        <translation>대화 이름이 변경되었습니다</translation>
    </message>
    <message id="toast_copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사되었습니다</translation>
    </message>
    <message id="toast_create_workspace_success">
        <source>Create workspace successful</source>
        <translation>워크스페이스 생성 완료</translation>
    </message>
    <message id="toast_download_failed">
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message id="toast_drives_updated_success">
        <source>Drives updated successfully</source>
        <translation>드라이브가 성공적으로 업데이트되었습니다</translation>
    </message>
    <message id="toast_error_loading_folders">
        <source>Error loading folders</source>
        <translation>폴더 로딩 오류</translation>
    </message>
    <message id="toast_file_added_to_chat">
        <source>File added to chat</source>
        <translation>채팅에 파일이 추가되었습니다</translation>
    </message>
    <message id="toast_file_already_added_to_chat">
        <source>You&apos;ve already added this file to the chat.</source>
        <translation>이 파일은 이미 채팅에 추가되었습니다.</translation>
    </message>
    <message id="toast_file_size_limit">
        <source>You can only select up to 100 files at a time.</source>
        <translation>한 번에 최대 100개의 파일만 선택할 수 있습니다.</translation>
    </message>
    <message id="toast_file_too_large">
        <source>%1 is larger than 1 GB and can&apos;t be uploaded.</source>
        <extracomment>%1: the name of the picked file</extracomment>
        <translation>%1 파일은 1GB를 넘어 업로드할 수 없습니다.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_file_uploaded">
        <source>File has been uploaded</source>
        <translation>파일이 업로드되었습니다</translation>
    </message>
    <message id="toast_folder_create_failed">
        <source>Create folder failed</source>
        <translation>폴더 생성 실패</translation>
    </message>
    <message id="toast_folder_created">
        <source>New folder created</source>
        <translation>새 폴더가 생성되었습니다</translation>
    </message>
    <message id="toast_group_created">
        <source>Group created successfully</source>
        <translation>그룹이 생성되었습니다</translation>
    </message>
    <message id="toast_group_deleted">
        <source>Group deleted successfully</source>
        <translation>그룹이 삭제되었습니다</translation>
    </message>
    <message id="toast_group_updated">
        <source>Group updated successfully</source>
        <translation>그룹이 업데이트되었습니다</translation>
    </message>
    <message id="toast_item_delete_failed">
        <source>Failed to delete %1</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;</extracomment>
        <translation>%1 삭제 실패</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_item_deleted">
        <source>%1 deleted permanently</source>
        <extracomment>%1: the English word &quot;File&quot; or &quot;Folder&quot;</extracomment>
        <translation>%1이(가) 영구적으로 삭제되었습니다</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_item_restored">
        <source>%1 restored successfully</source>
        <extracomment>%1: the English word &quot;File&quot; or &quot;Folder&quot;</extracomment>
        <translation>%1이(가) 성공적으로 복원되었습니다</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_items_delete_failed">
        <source>Failed to delete selected items</source>
        <translation>선택한 항목 삭제 실패</translation>
    </message>
    <message id="toast_items_deleted">
        <source>%1 %2 deleted permanently</source>
        <extracomment>%1 number of items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1개의 %2이(가) 영구적으로 삭제되었습니다</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="toast_items_not_deleted">
        <source>%1 item(s) could not be deleted</source>
        <extracomment>%1: number of selected items the service kept</extracomment>
        <translation>%1개 항목을 삭제하지 못했습니다</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="toast_items_restored">
        <source>%1 %2 restored successfully</source>
        <extracomment>%1 number of items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1개의 %2이(가) 성공적으로 복원되었습니다</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="toast_join_workspace_success">
        <source>Joined workspace successfully</source>
        <translation>워크스페이스에 참가했습니다</translation>
    </message>
    <message id="toast_link_copied">
        <source>Link copied to clipboard</source>
        <translation>링크가 클립보드에 복사되었습니다</translation>
    </message>
    <message id="toast_member_removed">
        <source>Member removed successfully</source>
        <translation>멤버가 제거되었습니다</translation>
    </message>
    <message id="toast_members_updated">
        <source>Members updated successfully</source>
        <translation>멤버가 업데이트되었습니다</translation>
    </message>
    <message id="toast_move_completed">
        <source>Move completed</source>
        <translation>이동 완료</translation>
    </message>
    <message id="toast_no_upload_permission">
        <source>You don&apos;t have permission to upload in this folder</source>
        <translation>이 폴더에 업로드할 권한이 없습니다</translation>
    </message>
    <message id="toast_permission_removed_success">
        <source>Permission removed successfully</source>
        <translation>권한이 성공적으로 제거되었습니다</translation>
    </message>
    <message id="toast_permission_updated">
        <source>Permission has been updated</source>
        <translation>권한이 업데이트되었습니다</translation>
    </message>
    <message id="toast_sample_files_added">
        <source>Sample files added</source>
        <translation>샘플 파일이 추가되었습니다</translation>
    </message>
    <message id="toast_share_link_created">
        <source>Share link created successfully</source>
        <translation>공유 링크가 성공적으로 생성되었습니다</translation>
    </message>
    <message id="toast_share_refused_items">
        <source>Not shared: %1</source>
        <extracomment>%1: the names of the items the service did not share, separated by commas</extracomment>
        <translation>공유되지 않음: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_tag_created">
        <source>Tag created successfully</source>
        <translation>태그가 생성되었습니다</translation>
    </message>
    <message id="toast_tag_created_success">
        <source>Tag created successfully</source>
        <translation>태그가 성공적으로 생성되었습니다</translation>
    </message>
    <message id="toast_tag_deleted">
        <source>Tag deleted successfully</source>
        <translation>태그가 삭제되었습니다</translation>
    </message>
    <message id="toast_tag_updated">
        <source>Tag updated successfully</source>
        <translation>태그가 업데이트되었습니다</translation>
    </message>
    <message id="toast_trash_emptied">
        <source>Trash emptied successfully</source>
        <translation>휴지통이 성공적으로 비워졌습니다</translation>
    </message>
    <message id="toast_trash_empty_failed">
        <source>Failed to empty trash</source>
        <translation>휴지통 비우기 실패</translation>
    </message>
    <message id="toast_upload_cancel_failed">
        <source>Some uploads couldn&apos;t be cancelled. Check the drive and delete them if needed.</source>
        <translation>일부 업로드를 취소하지 못했습니다. 드라이브를 확인하고 필요하면 삭제해 주세요.</translation>
    </message>
    <message id="tool_autocomplete">
        <source>Autocomplete</source>
        <translation>자동 완성</translation>
    </message>
    <message id="tool_autocomplete_description">
        <source>Continue writing the text</source>
        <translation>이어서 글을 작성합니다</translation>
    </message>
    <message id="tool_improve_writing">
        <source>Improve Writing</source>
        <translation>글 개선</translation>
    </message>
    <message id="tool_improve_writing_description">
        <source>Improve the writing quality, clarity, and style</source>
        <translation>글의 품질, 명확성, 문체를 개선합니다</translation>
    </message>
    <message id="tool_shorten">
        <source>Shorten</source>
        <translation>짧게 줄이기</translation>
    </message>
    <message id="tool_shorten_description">
        <source>Make the text more concise</source>
        <translation>텍스트를 더 간결하게 만듭니다</translation>
    </message>
    <message id="tool_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>맞춤법 및 문법 수정</translation>
    </message>
    <message id="tool_spelling_grammar_description">
        <source>Correct errors in the text</source>
        <translation>텍스트의 오류를 수정합니다</translation>
    </message>
    <message id="tool_summarize">
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message id="tool_summarize_description">
        <source>Create a summary of the text</source>
        <translation>텍스트의 요약을 만듭니다</translation>
    </message>
    <message id="tooltip_add_to_drive">
        <source>Add to Drive</source>
        <translation>드라이브에 추가</translation>
    </message>
    <message id="tooltip_added_to_drive">
        <source>Added to Drive</source>
        <translation>드라이브에 추가됨</translation>
    </message>
    <message id="tooltip_added_to_knowledge">
        <source>Added to Knowledge</source>
        <translation>지식에 추가됨</translation>
    </message>
    <message id="tooltip_canvas_not_available_in_agent_mode">
        <source>Canvas is not available in agent mode</source>
        <translation>에이전트 모드에서는 캔버스를 사용할 수 없습니다</translation>
    </message>
    <message id="tooltip_select_text_to_change_color">
        <source>Select text to change color</source>
        <translation>텍스트를 선택하여 색상을 변경하세요</translation>
    </message>
    <message id="tooltip_text_color">
        <source>Text color</source>
        <translation>텍스트 색상</translation>
    </message>
    <message id="trashDeleteSubtitle">
        <source>Permanently remove this item</source>
        <translation>이 항목을 영구적으로 삭제</translation>
    </message>
    <message id="trashRestoreSubtitle">
        <source>Move back to original location</source>
        <translation>원래 위치로 이동</translation>
    </message>
    <message id="tutorial_add_tags_cta">
        <source>Add Tags</source>
        <translation>태그 추가</translation>
    </message>
    <message id="tutorial_add_tags_cta_admin">
        <source>Add Tags</source>
        <translation>태그 추가</translation>
    </message>
    <message id="tutorial_add_tags_cta_member">
        <source>Tagging files</source>
        <translation>파일 태그 지정</translation>
    </message>
    <message id="tutorial_add_tags_desc">
        <source>Organize your content with tags for easy discovery.</source>
        <translation>프로젝트 태그를 설정하여 파일과 폴더를 쉽게 관리하세요.</translation>
    </message>
    <message id="tutorial_add_tags_title">
        <source>Add Tags</source>
        <translation>태그 추가하기</translation>
    </message>
    <message id="tutorial_chat_with_ai_cta">
        <source>Start AI chat</source>
        <translation>AI 채팅 시작하기</translation>
    </message>
    <message id="tutorial_chat_with_ai_desc">
        <source>Enter a question and get an immediate answer.</source>
        <translation>질문을 입력하고 즉시 답변을 받아보세요.</translation>
    </message>
    <message id="tutorial_chat_with_ai_title">
        <source>Chat with AI</source>
        <translation>AI와 대화하기</translation>
    </message>
    <message id="tutorial_collaborate_cta">
        <source>Share Your Canvas</source>
        <translation>캔버스 공유</translation>
    </message>
    <message id="tutorial_collaborate_team_cta">
        <source>Share Your Canvas</source>
        <translation>캔버스 공유</translation>
    </message>
    <message id="tutorial_collaborate_team_desc">
        <source>Share documents and folders with your team members.</source>
        <translation>캔버스에서 팀원들과 실시간으로 협업하세요.</translation>
    </message>
    <message id="tutorial_collaborate_team_title">
        <source>Collaborate with Team</source>
        <translation>팀과 협업하기</translation>
    </message>
    <message id="tutorial_collaborate_title">
        <source>Collaborate with Team</source>
        <translation>팀과 협업하기</translation>
    </message>
    <message id="tutorial_create_canvas_cta">
        <source>Create Your First Canvas</source>
        <translation>첫 캔버스 만들기</translation>
    </message>
    <message id="tutorial_create_canvas_desc">
        <source>Build and organize your knowledge in canvas documents.</source>
        <translation>AI로 캔버스를 만들고 팀과 공유하세요.</translation>
    </message>
    <message id="tutorial_create_canvas_title">
        <source>Create Canvas</source>
        <translation>캔버스 만들기</translation>
    </message>
    <message id="tutorial_integrated_connection_cta">
        <source>Set up Integration</source>
        <translation>통합 설정</translation>
    </message>
    <message id="tutorial_integrated_connection_desc">
        <source>Connect Google Drive, Gmail, or Slack to sync content.</source>
        <translation>Google Drive, Gmail, Slack 등을 연동하여 기능을 확장하세요.</translation>
    </message>
    <message id="tutorial_integrated_connection_title">
        <source>Integrate Connection</source>
        <translation>연동 설정하기</translation>
    </message>
    <message id="tutorial_integrated_cta">
        <source>Set up Integration</source>
        <translation>통합 설정</translation>
    </message>
    <message id="tutorial_integrated_title">
        <source>Integrated Connection</source>
        <translation>통합 연결</translation>
    </message>
    <message id="tutorial_skip_refused">
        <source>The tutorials could not be skipped, so they show as not done again.</source>
        <translation>튜토리얼을 건너뛰지 못해 다시 완료되지 않은 상태로 표시됩니다.</translation>
    </message>
    <message id="tutorial_start_ai_chat_cta">
        <source>Start AI chat</source>
        <translation>AI 채팅 시작하기</translation>
    </message>
    <message id="tutorial_step_admin_tag_mgmt_desc">
        <source>Establish team-wide labeling standards for consistent organization. Tag creation is restricted to Workspace Admins.</source>
        <translation>일관된 조직을 위해 팀 전체 라벨링 표준을 확립하세요. 태그 생성은 워크스페이스 관리자로 제한됩니다.</translation>
    </message>
    <message id="tutorial_step_admin_tag_mgmt_title">
        <source>Admin Tag Management</source>
        <translation>관리자 태그 관리</translation>
    </message>
    <message id="tutorial_step_ai_canvas_desc">
        <source>A smart editing space where AI and team members work together. Boost productivity from initial drafts to final edits.</source>
        <translation>AI와 팀원이 함께 작업하는 스마트 편집 공간입니다. 초안 작성부터 최종 편집까지 생산성을 향상시켜 보세요.</translation>
    </message>
    <message id="tutorial_step_ai_canvas_title">
        <source>AI Canvas</source>
        <translation>AI 캔버스</translation>
    </message>
    <message id="tutorial_step_ai_powered_editing_desc">
        <source>Call AI directly to summarize, fix grammar, or change tones.
 Reduce manual work and create high-quality content via interactive editing.</source>
        <translation>AI를 직접 호출하여 요약, 문법 수정 또는 말투 변경을 할 수 있습니다.
수작업을 줄이고 인터랙티브 편집으로 고품질 콘텐츠를 제작하세요.</translation>
    </message>
    <message id="tutorial_step_ai_powered_editing_title">
        <source>AI-Powered Editing</source>
        <translation>AI 기반 편집</translation>
    </message>
    <message id="tutorial_step_ask_ai_desc">
        <source>Analyze team documents to get accurate answers, summaries, or rewrites. Start chatting instantly from the Home screen or Chat menu.</source>
        <translation>팀 문서를 분석하여 정확한 답변, 요약 또는 재작성을 받으세요. 홈 화면이나 채팅 메뉴에서 즉시 대화를 시작하세요.</translation>
    </message>
    <message id="tutorial_step_ask_ai_title">
        <source>Ask AI Anything</source>
        <translation>AI에게 무엇이든 물어보세요</translation>
    </message>
    <message id="tutorial_step_bring_context_desc">
        <source>Attach files, Search the web, or Connect Google Drive, Gmail, and Slack - so the AI answers based on your actual data, not just general knowledge.</source>
        <translation>파일을 첨부하거나, 웹을 검색하거나, Google Drive, Gmail, Slack에 연결하면 AI가 일반적인 지식이 아닌 실제 데이터를 기반으로 답변합니다.</translation>
    </message>
    <message id="tutorial_step_bring_context_title">
        <source>Bring Your Own Context</source>
        <translation>나만의 컨텍스트 활용</translation>
    </message>
    <message id="tutorial_step_call_ai_desc">
        <source>Call AI directly to summarize, fix grammar, or change tones.</source>
        <translation>AI를 직접 호출하여 요약, 문법 수정 또는 말투 변경을 할 수 있습니다.</translation>
    </message>
    <message id="tutorial_step_chat_with_files_desc">
        <source>Use &apos;Add to Chat&apos; on any file to start an AI conversation with that document&apos;s context.</source>
        <translation>모든 파일에서 &apos;채팅에 추가&apos;를 사용하여 해당 문서의 맥락으로 AI 대화를 시작하세요.</translation>
    </message>
    <message id="tutorial_step_chat_with_files_title">
        <source>Chat with Files</source>
        <translation>파일과 대화하기</translation>
    </message>
    <message id="tutorial_step_choose_model_desc">
        <source>Switch between GPT, Gemini, and Claude to balance quality and speed. Use light models for simple tasks and high-performance models for complex work.</source>
        <translation>GPT, Gemini, Claude를 전환하여 품질과 속도의 균형을 맞추세요. 간단한 작업에는 가벼운 모델을, 복잡한 작업에는 고성능 모델을 사용하세요.</translation>
    </message>
    <message id="tutorial_step_choose_model_title">
        <source>Choose the Right Model</source>
        <translation>적합한 모델 선택</translation>
    </message>
    <message id="tutorial_step_connect_tools_desc">
        <source>Sync Google Drive, Gmail, and Slack to unify your data. Connectivity follows each service&apos;s security and permission policies.</source>
        <translation>Google Drive, Gmail, Slack을 동기화하여 데이터를 통합하세요. 연결은 각 서비스의 보안 및 권한 정책을 따릅니다.</translation>
    </message>
    <message id="tutorial_step_connect_tools_title">
        <source>Connect Your Tools</source>
        <translation>도구 연결</translation>
    </message>
    <message id="tutorial_step_create_canvas_desc">
        <source>Create documents with AI and share them with your team.</source>
        <translation>AI로 문서를 만들고 팀과 공유하세요.</translation>
    </message>
    <message id="tutorial_step_create_canvas_title">
        <source>Create Canvas</source>
        <translation>캔버스 만들기</translation>
    </message>
    <message id="tutorial_step_easy_connection_desc">
        <source>Monitor status and disconnect tools with a single click. 
 Reconnect anytime to adapt to changing project needs.</source>
        <translation>한 번의 클릭으로 상태를 모니터링하고 도구 연결을 해제하세요. 변화하는 프로젝트 요구사항에 맞춰 언제든지 다시 연결하세요.</translation>
    </message>
    <message id="tutorial_step_easy_connection_title">
        <source>Easy Connection Control</source>
        <translation>간편한 연결 관리</translation>
    </message>
    <message id="tutorial_step_effortless_data_desc">
        <source>Drag and drop to upload large volumes of documents instantly. Supports PDF, Excel, and PowerPoint with automatic AI indexing.</source>
        <translation>드래그 앤 드롭으로 대량의 문서를 즉시 업로드하세요. PDF, Excel, PowerPoint를 지원하며 자동 AI 색인 기능이 있습니다.</translation>
    </message>
    <message id="tutorial_step_effortless_data_title">
        <source>Effortless Data Management</source>
        <translation>손쉬운 데이터 관리</translation>
    </message>
    <message id="tutorial_step_knowledge_hub_desc">
        <source>All files are unified in one hub, acting as your team&apos;s core knowledge base. Only files you have permission for will be visible.</source>
        <translation>모든 파일이 하나의 허브에 통합되어 팀의 핵심 지식 베이스 역할을 합니다. 권한이 있는 파일만 표시됩니다.</translation>
    </message>
    <message id="tutorial_step_knowledge_hub_title">
        <source>Knowledge Hub</source>
        <translation>지식 허브</translation>
    </message>
    <message id="tutorial_step_live_sync_desc">
        <source>Data stays synced in real-time while original cloud permissions remain intact. Secure connectors index files automatically on a set schedule.</source>
        <translation>원본 클라우드 권한은 그대로 유지하면서 데이터가 실시간으로 동기화됩니다. 보안 커넥터가 설정된 일정에 따라 파일을 자동으로 색인합니다.</translation>
    </message>
    <message id="tutorial_step_live_sync_title">
        <source>Live Sync &amp; Security</source>
        <translation>실시간 동기화 및 보안</translation>
    </message>
    <message id="tutorial_step_organize_by_projects_desc">
        <source>Tag files and canvases by project, topic, or client. Keep work context clear by categorizing fragmented info.</source>
        <translation>프로젝트, 주제 또는 클라이언트별로 파일과 캔버스에 태그를 지정하세요. 분산된 정보를 분류하여 작업 맥락을 명확하게 유지하세요.</translation>
    </message>
    <message id="tutorial_step_organize_by_projects_title">
        <source>Organize by Projects</source>
        <translation>프로젝트별 정리</translation>
    </message>
    <message id="tutorial_step_quick_filtering_desc">
        <source>Filter by tags to find related content across all files instantly. Connect materials without complex folder structures.</source>
        <translation>태그로 필터링하여 모든 파일에서 관련 콘텐츠를 즉시 찾으세요. 복잡한 폴더 구조 없이 자료를 연결하세요.</translation>
    </message>
    <message id="tutorial_step_quick_filtering_title">
        <source>Quick Filtering</source>
        <translation>빠른 필터링</translation>
    </message>
    <message id="tutorial_step_secure_access_desc">
        <source>Manage granular permissions based on Zero Trust principles. Grant &quot;Viewer&quot; or &quot;Editor&quot; roles to specific members or the whole team.</source>
        <translation>제로 트러스트 원칙에 따라 세분화된 권한을 관리하세요. 특정 구성원이나 전체 팀에 &quot;뷰어&quot; 또는 &quot;편집자&quot; 역할을 부여하세요.</translation>
    </message>
    <message id="tutorial_step_secure_access_title">
        <source>Secure Access Control</source>
        <translation>안전한 접근 제어</translation>
    </message>
    <message id="tutorial_step_select_templates_desc">
        <source>Use pre-set formats to update info quickly. If no template exists, AI can generate a custom structure for you.</source>
        <translation>미리 설정된 형식을 사용해 정보를 빠르게 업데이트하세요. 템플릿이 없는 경우 AI가 맞춤형 구조를 생성해 드립니다.</translation>
    </message>
    <message id="tutorial_step_select_templates_title">
        <source>Select Templates</source>
        <translation>템플릿 선택</translation>
    </message>
    <message id="tutorial_step_tailored_source_desc">
        <source>Choose the files and sources that the AI should answer from.</source>
        <translation>AI가 답변에 사용할 파일과 소스를 선택하세요.</translation>
    </message>
    <message id="tutorial_step_tailored_source_title">
        <source>Tailored Sources</source>
        <translation>맞춤 소스</translation>
    </message>
    <message id="tutorial_step_use_templates_desc">
        <source>Use pre-set formats to update info quickly.</source>
        <translation>미리 설정된 형식을 사용해 정보를 빠르게 업데이트하세요.</translation>
    </message>
    <message id="tutorial_update_refused">
        <source>Your progress on this step could not be saved, so it shows as not done again.</source>
        <translation>이 단계의 진행 상황을 저장하지 못해 다시 완료되지 않은 상태로 표시됩니다.</translation>
    </message>
    <message id="tutorial_upload_cta">
        <source>Upload to Drive</source>
        <translation>드라이브에 업로드</translation>
    </message>
    <message id="tutorial_upload_files_cta">
        <source>Upload to Drive</source>
        <translation>드라이브에 업로드</translation>
    </message>
    <message id="tutorial_upload_files_desc">
        <source>Upload documents to build your knowledge base.</source>
        <translation>PDF, Excel 등 파일을 업로드하여 팀 지식 허브를 구축하세요.</translation>
    </message>
    <message id="tutorial_upload_files_title">
        <source>Upload Files</source>
        <translation>파일 업로드</translation>
    </message>
    <message id="tutorial_upload_title">
        <source>Upload Files</source>
        <translation>파일 업로드</translation>
    </message>
    <message id="tutorial_use_cases_cta">
        <source>Explore use cases</source>
        <translation>사용 사례 살펴보기</translation>
    </message>
    <message id="tutorial_use_cases_desc">
        <source>Explore sample files and learn how to use them step by step.</source>
        <translation>샘플 파일을 탐색하고 단계별로 사용하는 방법을 알아보세요.</translation>
    </message>
    <message id="tutorial_use_cases_title">
        <source>Get started with real use cases</source>
        <translation>실제 사례로 시작하기</translation>
    </message>
    <message id="unable_to_play_audio">
        <source>Unable to play audio</source>
        <translation>오디오를 재생할 수 없습니다</translation>
    </message>
    <message id="unable_to_play_video">
        <source>Unable to play video</source>
        <translation>동영상을 재생할 수 없습니다</translation>
    </message>
    <message id="upload_folder_subtitle">
        <source>Set permissions for the uploaded folder</source>
        <translation>업로드한 폴더의 권한을 설정하세요</translation>
    </message>
    <message id="upload_folder_title">
        <source>Upload new folder</source>
        <translation>새 폴더 업로드</translation>
    </message>
    <message id="user_role_admin">
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message id="user_role_member">
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message id="user_role_owner">
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message id="user_role_you">
        <source>You</source>
        <translation>나</translation>
    </message>
    <message id="validation_folder_name_special_chars">
        <source>Folder names can&apos;t include special characters (/ \ : * ? &quot; &lt; &gt; |)</source>
        <translation>폴더 이름에는 특수 문자(/ \ : * ? &quot; &lt; &gt; |)를 포함할 수 없습니다</translation>
    </message>
    <message id="validation_max_100_chars">
        <source>Up to 100 characters</source>
        <translation>최대 100자까지 가능합니다</translation>
    </message>
    <message id="validation_required_field">
        <source>This is required field</source>
        <translation>필수 입력 필드입니다</translation>
    </message>
    <message id="voice_language_system_default">
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="voice_listening">
        <source>Listening...</source>
        <translation>듣는 중...</translation>
    </message>
    <message id="voice_not_available">
        <source>Voice input isn&apos;t available on this device.</source>
        <translation>이 기기에서는 음성 입력을 사용할 수 없습니다.</translation>
    </message>
    <message id="voice_permission_denied">
        <source>Microphone permission denied</source>
        <translation>마이크 권한이 거부되었습니다</translation>
    </message>
    <message id="voice_permission_settings">
        <source>Enable microphone access in Settings.</source>
        <translation>설정에서 마이크 접근을 허용하세요.</translation>
    </message>
    <message id="voice_tap_to_speak">
        <source>Tap to speak</source>
        <translation>탭하여 말하기</translation>
    </message>
    <message id="welcome_to_drive">
        <source>Welcome to Drive</source>
        <translation>드라이브에 오신 것을 환영합니다</translation>
    </message>
    <message id="workspace_action_change_owner">
        <source>Change Owner</source>
        <translation>소유자 변경</translation>
    </message>
    <message id="workspace_action_delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="workspace_action_leave">
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message id="workspace_action_type_delete">
        <source>Delete workspace</source>
        <translation>워크스페이스 삭제</translation>
    </message>
    <message id="workspace_action_type_leave">
        <source>Leave workspace</source>
        <translation>워크스페이스 나가기</translation>
    </message>
    <message id="workspace_action_type_leave_or_delete">
        <source>Leave or delete workspace</source>
        <translation>워크스페이스 나가기 또는 삭제</translation>
    </message>
    <message id="workspace_bottom_sheet_create_new">
        <source>Create new workspace</source>
        <translation>새 워크스페이스 만들기</translation>
    </message>
    <message id="workspace_bottom_sheet_invited_section">
        <source>Invited</source>
        <translation>초대됨</translation>
    </message>
    <message id="workspace_bottom_sheet_log_out">
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="workspace_bottom_sheet_max_limit_message">
        <source>You have reached the maximum number of workspaces.</source>
        <translation>워크스페이스는 최대 개수에 도달했습니다.</translation>
    </message>
    <message id="workspace_bottom_sheet_member_plural">
        <source>members</source>
        <translation>멤버</translation>
    </message>
    <message id="workspace_bottom_sheet_member_singular">
        <source>member</source>
        <translation>멤버</translation>
    </message>
    <message id="workspace_change_image_title">
        <source>Change Workspace image</source>
        <translation>워크스페이스 이미지 변경</translation>
    </message>
    <message id="workspace_storage_clean_button">
        <source>Clean up</source>
        <translation>정리하기</translation>
    </message>
    <message id="workspace_storage_full_title">
        <source>Storage full (100% used)</source>
        <translation>저장소 가득 참 (100% 사용됨)</translation>
    </message>
    <message id="workspace_storage_title">
        <source>Storage (%1 used)</source>
        <extracomment>%1: the share of the workspace&apos;s storage in use, as a ready-made percentage text (the lowest is &quot;&lt; 1%&quot;)</extracomment>
        <translation>저장소 (%1 사용됨)</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="workspace_take_photo">
        <source>Take a Photo</source>
        <translation>사진 촬영</translation>
    </message>
    <message id="workspace_upload_photo">
        <source>Upload a new photo</source>
        <translation>새 사진 업로드</translation>
    </message>
</context>
</TS>
